#pragma once

#include <functional>

#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// Reminds an absent player of the free coins, full energy and an unlocked kit bag. None of the
/// reminders is pending while the game is in the foreground.
class NotificationManager : public Behaviour, public Singleton<NotificationManager> {
public:
    /// Seconds until the first unlocking bag is ready; 0 or less when there is none to wait for.
    using BagClock = std::function<double()>;

    NotificationManager(Node& node, BagClock kitBagRemainingTime)
        : Behaviour(node), KitBagremainingTime(std::move(kitBagRemainingTime)) {}

    /// Schedules each reminder whose time is still ahead. Quitting is a pause, and does this too.
    void ActiveNotification() const;
    static void CancelNotification();

private:
    void onStart() override;
    void onPause() override;
    void onResume() override { CancelNotification(); }

    BagClock KitBagremainingTime;
};

}  // namespace tallowby
