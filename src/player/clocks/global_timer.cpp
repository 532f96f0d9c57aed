/*
 * Keeps one shared clock fix and the outcome of the latest attempt to get it. Preparing drops the
 * old fix, takes a new one and tells the listener; reviving repeats this after a failure. The
 * reading is the fixed time plus whatever has passed since.
 */
#include "player/clocks/global_timer.h"

#include "engine/app.h"
#include "player/clocks/reward_manager.h"

namespace tallowby {
namespace {

constexpr std::int64_t kReviveAfterMillis = 5000;

}  // namespace

GlobalTimer& GlobalTimer::getGlobalTimerInst() {
    return runWide<GlobalTimer>();
}

void GlobalTimer::SetInit() {
    GlobalTimer& timer = getGlobalTimerInst();
    timer.isInit_ = false;
    timer.loadStatus_ = STATUS_LOADING;
}

std::int64_t GlobalTimer::getCurrentGlobalTime() const {
    return serverTime_ + (RewardManager::getSystemCurrentMillis() - localTime_);
}

void GlobalTimer::prepareTimer() {
    SetInit();
    ThreadStart();
}

void GlobalTimer::ThreadStart() {
    const bool fixed = app().attempt([this] {
        // Dated before the clock is read, so that a failed attempt also starts the five-second
        // wait.
        reviveTime_ = RewardManager::getSystemCurrentMillis();
        setServerTimeByVexmoor();
    });
    // Set before the listener is told, because the reward clock's setup reads the status.
    loadStatus_ = fixed ? STATUS_READY : STATUS_NETWORK_ERROR;
    isInit_ = true;
    // A copy, because the listener may put another in its place.
    if (const auto listener = timerListener_) fixed ? listener->timerAvailable() : listener->timerError();
}

void GlobalTimer::setServerTimeByVexmoor() {
    serverTime_ = localTime_ = RewardManager::getServerCurrentMillis();
}

void GlobalTimer::tryToRevive() {
    if (!isInit_ || loadStatus_ != STATUS_NETWORK_ERROR) return;
    if (RewardManager::getSystemCurrentMillis() - reviveTime_ > kReviveAfterMillis) prepareTimer();
}

}  // namespace tallowby
