#include "frame/settings/setting_manager.h"

namespace tallowby {

SettingManager::SettingManager(Node& root, int layer) : Behaviour(root), view_(root, layer) {
    listen(view_.resumeButton.clicked, [this] { close(); });
    listen(view_.closePanel.clicked, [this] { close(); });
}

void SettingManager::OpenNCloseSettingPanel() {
    isOpen() ? close() : open();
}

void SettingManager::open() {
    disableObje.cancel();
    opening.raise();
    view_.playOpening();
}

void SettingManager::close() {
    if (!isOpen()) return;
    view_.playClosing();
    // In real time: the tutorial may have frozen the game behind the panel.
    disableObje = afterReal(InningsSettingsView::kClosingSeconds, [this] { view_.SettingPanel.hide(); });
    closing.raise();
}

}  // namespace tallowby
