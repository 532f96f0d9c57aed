#pragma once

#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// Answers the share, support and feedback buttons of the settings panels, in every scene.
class SettingsSharing : public Behaviour, public Singleton<SettingsSharing> {
public:
    explicit SettingsSharing(Node& node);
};

}  // namespace tallowby
