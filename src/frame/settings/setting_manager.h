#pragma once

#include "engine/registry.h"
#include "frame/settings/settings_panels.h"

namespace tallowby {

/// A game scene's settings panel. The mode listens to pause its innings while the panel is open;
/// a match does not.
class SettingManager : public Behaviour, public Singleton<SettingManager> {
public:
    explicit SettingManager(Node& root, int layer = 500);

    void OpenNCloseSettingPanel();
    /// False from the moment it begins to close.
    bool isOpen() const { return view_.SettingPanel.isActive() && !disableObje.active(); }

    Event<> opening;
    Event<> closing;

private:
    void open();
    void close();

    InningsSettingsView view_;
    JobHandle disableObje;
};

}  // namespace tallowby
