#pragma once

#include <array>
#include <optional>
#include <string>

#include "collection/bags/bag_config.h"
#include "platform/clock.h"

namespace tallowby {

class JsonReader;

inline constexpr int kSlotCount = 4;

enum class BagState { Empty = 0, Locked = 1, Unlocking = 2, Ready = 3 };

/// What one slot holds.
struct BagSlot {
    /// 01-01-0001 00:00:00.
    static constexpr DateTime kNeverStarted{-62'135'596'800'000};

    int soltId = 0;
    /// The bag's kind.
    int bagId = -1;
    /// Where the bag was won, which sets the odds of its cards.
    int lobbyNumber = -1;
    BagState bagState = BagState::Empty;
    /// On the server-corrected clock.
    DateTime startTime = kNeverStarted;
    /// The milliseconds left as last measured; nothing before the first measurement.
    std::optional<double> bagDifferenceTime{};

    bool holdsBag() const;
    /// The slot once its bag has gone. The start time stays whatever it last held.
    BagSlot emptied() const { return {.soltId = soltId, .startTime = startTime}; }
    bool isWaiting() const { return bagState == BagState::Locked || bagState == BagState::Unlocking; }
    DateTime endTime(const BagKindConfig& kind) const { return startTime.plusMinutes(kind.bagTimeInMinute); }
    /// The price of opening now. It falls by a fifth as each fifth of the unlock time passes, so
    /// an unlocking bag has none until its time left has been measured.
    std::optional<int> unlockDiamondValue(const BagKindConfig& kind) const;
    /// Moves the start an hour earlier.
    void GetRewardAfterWatchAd();
};

using BagSlots = std::array<BagSlot, kSlotCount>;

constexpr double ConvertMinuteToMilisecond(double minutes) {
    return minutes * 60'000;
}

/// The two largest units of a duration: "01d:01h", "01h:30m" or "30m:00s".
std::string GetTimeStringfromMilliseconnds(double millis);
inline std::string GetTimeStringfromMinutes(float minutes) {
    return GetTimeStringfromMilliseconnds(ConvertMinuteToMilisecond(minutes));
}

/// The slots as the backend keeps them, before compression.
std::string slotJson(const BagSlots& slots);
/// One member of that text, with its state and kind as they stand there. Throws when it is damaged.
BagSlot readSlot(const JsonReader& member);

}  // namespace tallowby
