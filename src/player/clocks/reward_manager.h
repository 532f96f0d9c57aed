#pragma once

#include <cstdint>

#include "engine/registry.h"
#include "player/clocks/duration_text.h"

namespace tallowby {

/// The periods of the reward clocks, and the time they run on. The server's offset is serverClock()'s.
class RewardManager {
public:
    /// The energy of one refill, and of one game.
    static constexpr int SUPPLIES_REWARD = 1;
    static constexpr std::int64_t FIRST_COINS_TIME = 0;
    static constexpr std::int64_t COINS_TIME = 3 * MILLIES_IN_HOUR;

    static RewardManager& instance() { return runWide<RewardManager>(); }
    RewardManager();

    /// Server-corrected local time, counted from 1970-01-01 00:00:01. The stored starts of the
    /// clocks travel to the backend on this scale.
    static std::int64_t getServerCurrentMillis();
    static std::int64_t getSystemCurrentMillis() { return getServerCurrentMillis(); }
    /// Whole seconds from now to that many milliseconds after 1970-01-01 00:00:01 UTC.
    static std::int64_t getDiffernceFromServerTime(std::int64_t serverTime);
    static bool IsEnergyFull();

    /// The energy refill period, always positive.
    int SupplieTimeInMinute() const { return refillMinutes_; }
    std::int64_t SUPPLIES_TIME() const { return refillMinutes_ * MILLIES_IN_MIN; }
    /// Takes the configuration's "EnergyFillTime", unless that is not positive.
    void AssignServerValues(int supplieTimeInMinute);

    /// The free coins can be collected. Set by their countdown text.
    bool isTimerisOver = false;

private:
    int refillMinutes_ = 15;
};

}  // namespace tallowby
