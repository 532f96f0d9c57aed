#pragma once

#include "engine/registry.h"
#include "platform/outside/ad_networks.h"
#include "platform/outside/local_notifications.h"
#include "platform/outside/share_sheet.h"
#include "platform/outside/social_network.h"

namespace tallowby {

/// The services that a device brings along. The app publishes one set, for the whole process.
class OutsideServices : public Singleton<OutsideServices> {
public:
    virtual ~OutsideServices() = default;

    virtual UnitAdNetwork& unitAds() = 0;
    virtual PlacementAdNetwork& placementAds() = 0;
    virtual SocialNetwork& social() = 0;
    virtual LocalNotifications& notifications() = 0;
    virtual ShareSheet& shareSheet() = 0;
};

}  // namespace tallowby
