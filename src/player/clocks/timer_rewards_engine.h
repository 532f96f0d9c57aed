#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/actor.h"
#include "engine/registry.h"
#include "player/clocks/global_timer.h"
#include "player/clocks/reward_manager.h"

namespace tallowby {

class TimerRewardListener {
public:
    virtual ~TimerRewardListener() = default;

    virtual void timerCompleted(int currencyIndex, std::int64_t timeDifference) = 0;
};

/// The energy refill clock and the free-coins clock. Each keeps its start in the preferences, and
/// so runs on while the game is closed.
class TimerRewardsEngine : public Behaviour,
                           public Singleton<TimerRewardsEngine>,
                           public TimerRewardListener {
public:
    static constexpr int ENERGY = 0;
    static constexpr int COINS = 1;
    enum Status { STATUS_LOADING, STATUS_ERROR, STATUS_AVAIABLE_TO_CLAIM, STATUS_PROGRESS };

    /// The preferences of a clock: its start as decimal text, and "True" once it has been claimed.
    static std::string startKey(int index);
    static std::string claimedKey(int index);
    /// 1 when the refills that are due have been credited already, by adopting an account.
    static constexpr std::string_view kServerEnergyStore = "ServerEnergyStore";

    explicit TimerRewardsEngine(Node& node);

    /// The server has told the time: starts the energy clock.
    void ReInit();
    /// These two, in this order, restart the free-coins clock from its stored start.
    void SetStatus();
    void ServerValueGetReCallInit() { initRewardTimer(COINS); }
    void SetStatusFORClaim() { clocks_[COINS].status = STATUS_AVAIABLE_TO_CLAIM; }

    /// The countdown. Asking for it is what credits due energy and arms the free coins.
    std::string getCurrentTimeText(int currencyIndex);
    /// Starts a new period from now.
    void rewardClaimed(int currID);
    /// Seconds; zero or less once the period is over.
    std::int64_t RemaingTime(int currencyIndex) const;
    /// Seconds until the energy is full.
    std::int64_t ReimingEnergyTime() const;

    Status getStatus(int currencyIndex) const { return clocks_.at(currencyIndex).status; }
    bool isRewardAvaiable(int currId) const { return getStatus(currId) == STATUS_AVAIABLE_TO_CLAIM; }
    /// The clock's period in milliseconds.
    std::int64_t getCurrecyTime(int index) const;
    bool IsFirstTimeClaimed(int index) const { return clocks_.at(index).isFirstTimeClaimed; }

    TimerRewardListener* getListener() const { return timerRewardListener_; }
    void setTimerRewardListener(TimerRewardListener* listener) { timerRewardListener_ = listener; }
    void timerCompleted(int currencyIndex, std::int64_t timeDifference) override;

private:
    friend class TimerEnergy;
    class TimerListner;

    struct RewardClock {
        Status status = STATUS_LOADING;
        bool isFirstTimeClaimed = false;
        std::int64_t rewardStartTimer = 0;
    };

    void initRewardTimer(int index);
    void localInitRewardTimer(int index);
    void loadClaimFlag(int index);
    /// The stored period is over.
    bool localCheck(int currIndex) const;
    /// Nothing without a clock fix or a stored start.
    std::optional<std::int64_t> elapsedMillis(int index) const;
    std::int64_t remainingMillis(int index) const;
    std::int64_t getTimeDifference(int currIndex) const;
    void complete(int index, std::int64_t timeDifference);
    std::string availableText(int index);

    std::array<RewardClock, 2> clocks_;
    /// None until the server has told the time, so that no energy is credited on the device's word.
    TimerRewardListener* timerRewardListener_ = nullptr;
};

/// Completes a clock after a delay, whatever its stored start says.
class TimerEnergy : public Behaviour {
public:
    using Behaviour::Behaviour;

    void SheduleAtTime(int index, std::int64_t delay);

private:
    static void TimeSchedule(int index);
};

}  // namespace tallowby
