/*
 * Schedules the device's local reminders when the game is paused and withdraws them when it is in
 * front again. A pause cancels first and schedules afterwards, so the ids kept in the preferences
 * belong to the newest set. The delays are read from the reward clocks and the kit bag clock at
 * that moment, and each scheduled reminder's id is stored under that reminder's own key for a
 * later cancel.
 */
#include "services/notifications/notification_manager.h"

#include "engine/app.h"
#include "player/clocks/timer_rewards_engine.h"
#include "services/outside_services.h"

namespace tallowby {
namespace {

constexpr double kClearAfterSeconds = 2;

struct Reminder {
    const char* channelId;
    const char* title;
    const char* text;
    const char* idKey;
};

constexpr Reminder kFreeCoins{"Coin", "Free Coins available!", "Come and collect now.", "CoinIdentifer"};
constexpr Reminder kEnergyFull{"EnergyFull", "Energy is full!", "Let's play some cricket now.",
                               "EnergyFullIdentifer"};
constexpr Reminder kKitBag{"KitBag", "Kit Bag Unlocked!", "Claim the bag now.", "KitBagIdentifer"};

LocalNotifications& centre() {
    return OutsideServices::instance().notifications();
}

void sendIfAhead(const Reminder& reminder, double secondsFromNow) {
    // A delay of 0 or less means that nothing lies ahead, so no reminder is set. With 90, the fire
    // time is the local time now plus a minute and a half.
    if (secondsFromNow <= 0) return;
    centre().registerChannel({reminder.channelId, "Default Channel", "High", "Generic notifications"});
    const Notification notification{.title = reminder.title,
                                    .text = reminder.text,
                                    .fireTime = platform().clock().localNow().plusSeconds(secondsFromNow),
                                    .smallIcon = "icon1",
                                    .largeIcon = "icon2",
                                    .style = "BigText"};
    prefs().setInt(reminder.idKey, centre().schedule(notification, reminder.channelId));
}

void SendCoinGetNotification(double secondsFromNow) {
    sendIfAhead(kFreeCoins, secondsFromNow);
}

void SendEnergyGetNotification(double secondsFromNow) {
    sendIfAhead(kEnergyFull, secondsFromNow);
}

void SendKitBagGetNotification(double secondsFromNow) {
    sendIfAhead(kKitBag, secondsFromNow);
}

}  // namespace

void NotificationManager::onStart() {
    // Reminders from an earlier run can still be pending at launch, and no resume has come to
    // clear them.
    after(kClearAfterSeconds, CancelNotification);
}

void NotificationManager::onPause() {
    CancelNotification();
    ActiveNotification();
}

void NotificationManager::ActiveNotification() const {
    const TimerRewardsEngine& clocks = TimerRewardsEngine::instance();
    SendCoinGetNotification(static_cast<double>(clocks.RemaingTime(TimerRewardsEngine::COINS)));
    SendEnergyGetNotification(static_cast<double>(clocks.ReimingEnergyTime()));
    SendKitBagGetNotification(KitBagremainingTime());
}

void NotificationManager::CancelNotification() {
    for (const Reminder& reminder : {kFreeCoins, kKitBag, kEnergyFull}) {
        // The key stays in the preferences after the cancel, so an id may be cancelled again
        // later. A reminder that was never scheduled has no key and is passed over.
        if (prefs().has(reminder.idKey)) centre().cancel(prefs().getInt(reminder.idKey));
    }
    centre().cancelAll();
}

}  // namespace tallowby
