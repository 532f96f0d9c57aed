/*
 * Works out whether a slot holds a bag, what opening it at once costs and how its countdown reads,
 * and turns slots into JSON and back. A countdown is stored by its start: slotJson writes
 * startTime, readSlot demands it for an unlocking bag, and GetRewardAfterWatchAd shifts it. The
 * time left, bagDifferenceTime, is not written.
 */
#include "collection/bags/bag_slot.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/json_object.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

constexpr int kPriceSteps = 5;
constexpr double kMinutesSkippedByVideo = 60;

}  // namespace

bool BagSlot::holdsBag() const {
    return isBagKind(bagId) && (isWaiting() || bagState == BagState::Ready);
}

std::optional<int> BagSlot::unlockDiamondValue(const BagKindConfig& kind) const {
    if (!isWaiting()) return 0;
    const int fullPrice = std::max(0, kind.bagUnlockGems);
    if (bagState == BagState::Locked) return fullPrice;
    if (!bagDifferenceTime) return std::nullopt;

    const double step = ConvertMinuteToMilisecond(kind.bagTimeInMinute) / kPriceSteps;
    const double left = *bagDifferenceTime;
    // The price falls by a fifth with each fifth of the time gone. For 50 gems and 60 minutes a
    // step is 12 minutes: 30 minutes left lie within 3 steps, so the price is 50 - 2 * 10 = 30.
    // stepsLeft stops at 1, so a full price of 52 never drops below 52 - 4 * 10 = 12 while
    // unlocking.
    int stepsLeft = kPriceSteps;
    while (stepsLeft > 1 && left <= (stepsLeft - 1) * step) --stepsLeft;
    return fullPrice - (kPriceSteps - stepsLeft) * (fullPrice / kPriceSteps);
}

void BagSlot::GetRewardAfterWatchAd() {
    // An earlier start brings the end an hour nearer. bagDifferenceTime keeps its old value here.
    startTime = startTime.plusMinutes(-kMinutesSkippedByVideo);
}

std::string GetTimeStringfromMilliseconnds(double millis) {
    // Part seconds are cut and a negative time counts as 0, giving "00m:00s". Just the two largest
    // units show: 90,061,000 ms reads "01d:01h".
    const auto seconds = static_cast<std::int64_t>(std::max(0.0, millis) / 1000);
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    if (hours >= 24) return fmt::format("{:02}d:{:02}h", hours / 24, hours % 24);
    if (hours > 0) return fmt::format("{:02}h:{:02}m", hours, minutes % 60);
    return fmt::format("{:02}m:{:02}s", minutes, seconds % 60);
}

std::string slotJson(const BagSlots& slots) {
    JsonObject list;
    for (const BagSlot& slot : slots) {
        list.add(std::to_string(slot.soltId), JsonObject()
                                                  .add("slotId", slot.soltId)
                                                  .add("bagId", slot.bagId)
                                                  .add("bagState", static_cast<int>(slot.bagState))
                                                  .add("lobbyNumber", slot.lobbyNumber)
                                                  .add("StartTime", slot.startTime.text()));
    }
    return list.text();
}

BagSlot readSlot(const JsonReader& member) {
    BagSlot slot{.soltId = member["slotId"].integer(),
                 .bagId = member["bagId"].integer(),
                 .lobbyNumber = member["lobbyNumber"].integer(),
                 .bagState = static_cast<BagState>(member["bagState"].integer())};
    // A bagId outside the known kinds is let through, and holdsBag then answers false.
    if (slot.soltId < 0 || slot.soltId >= kSlotCount) throw std::runtime_error("\"slotId\" names no slot");

    const std::optional<DateTime> start = DateTime::parse(member["StartTime"].text());
    // Other states keep the default start, even when the text holds a readable time.
    if (slot.bagState == BagState::Unlocking) {
        if (!start) throw std::runtime_error("\"StartTime\" is not a time");
        slot.startTime = *start;
    }
    return slot;
}

}  // namespace tallowby
