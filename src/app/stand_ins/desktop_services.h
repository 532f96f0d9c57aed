#pragma once

#include "app/stand_ins/desktop_notifications.h"
#include "app/stand_ins/desktop_share_sheet.h"
#include "app/stand_ins/test_accounts.h"
#include "app/stand_ins/test_ad_networks.h"
#include "services/outside_services.h"

namespace tallowby {

/// What a desktop has in place of a phone's services. Their screens lie above everything else.
class DesktopServices final : public Behaviour, public OutsideServices {
public:
    explicit DesktopServices(Node& node);

    UnitAdNetwork& unitAds() override { return unitAds_; }
    PlacementAdNetwork& placementAds() override { return placementAds_; }
    SocialNetwork& social() override { return accounts_; }
    LocalNotifications& notifications() override { return notifications_; }
    ShareSheet& shareSheet() override { return shareSheet_; }

private:
    TestAccounts& accounts_;
    TestAdPlayer& adPlayer_;
    DesktopShareSheet& shareSheet_;
    TestUnitAds unitAds_{adPlayer_};
    TestPlacementAds placementAds_{adPlayer_};
    DesktopNotifications notifications_;
};

/// Makes them once in a process; a full restart leaves them be.
void ensureDesktopServices();

}  // namespace tallowby
