/*
 * Keeps one slot's drawn bag in the preferences under names that end in the slot's number, so the
 * slots do not overwrite each other. The object holds no contents of its own; each call reads or
 * writes the preferences directly, and two objects for the same slot see the same draw. The
 * pending flag brackets the rest: save() sets it last and remove() clears it first, so a draw that
 * is only partly written or partly removed does not count as pending.
 */
#include "collection/bags/saved_draw.h"

#include <algorithm>

#include "platform/preferences.h"

namespace tallowby {
namespace {

constexpr std::string_view kPending = "isBagnotOpenCompletely";
constexpr std::string_view kOwner = "slotID_GenerateBagReward";
constexpr std::string_view kCoins = "coinValue";
constexpr std::string_view kDiamonds = "diamondValue";
constexpr std::string_view kBat = "batId";
constexpr std::string_view kPaid = "paidValue";
constexpr std::string_view kTurnedIntoCoins = "isCardReplace";

// One more than the highest card position that any kind of bag can reach. If the fullest kind had
// 4 bat cards, this would be 2 + 4 = 6, for positions 0 to 5.
constexpr int kMostCards =
    SavedDraw::kFirstBatCard +
    std::ranges::max(bagContainCards, {}, &BagContainCards::batCardsvalue).batCardsvalue;

}  // namespace

bool SavedDraw::isPending() const {
    return preferences_.getInt(key(kPending)) != 0;
}

void SavedDraw::save(const BagRewardData& contents) {
    // Clears payments and coin marks too; left in place, they would count as already paid for the
    // new cards.
    remove();
    int card = 0;
    // Bat ids are numbered from 0 among the bat cards alone, whereas payments go by position in
    // the reveal, where the first bat card is 2.
    for (const BatCardsData& batCard : contents.batCardsData)
        preferences_.setInt(key(kBat, card++), batCard.batId);
    preferences_.setInt(key(kCoins), contents.coinvalue);
    preferences_.setInt(key(kDiamonds), contents.diamondValue);
    preferences_.setInt(key(kOwner), slotId_);
    preferences_.setInt(key(kPending), 1);
}

std::optional<BagRewardData> SavedDraw::load(int batCards, int cardsInEach) const {
    // The default of -1 tells a missing owner from slot 0.
    if (preferences_.getInt(key(kOwner), -1) != slotId_) return std::nullopt;
    BagRewardData contents{preferences_.getInt(key(kCoins)), preferences_.getInt(key(kDiamonds))};
    for (int card = 0; card < batCards; ++card) {
        // The number of cards in each is not saved, so the caller must pass the values that belong
        // to this kind of bag.
        contents.batCardsData.push_back({preferences_.getInt(key(kBat, card)), cardsInEach});
    }
    return contents;
}

void SavedDraw::remove() {
    if (isPending()) preferences_.setInt(key(kPending), 0);
    for (std::string_view name : {kCoins, kDiamonds, kOwner}) preferences_.remove(key(name));
    // Runs over the largest bag's positions because the kind is not known here. The range covers
    // both numberings, that of the bat ids and that of the payments.
    for (int card = 0; card < kMostCards; ++card) {
        for (std::string_view name : {kBat, kPaid, kTurnedIntoCoins}) preferences_.remove(key(name, card));
    }
}

int SavedDraw::paid(int card) const {
    // A negative stored amount counts as nothing paid.
    return std::max(0, preferences_.getInt(key(kPaid, card)));
}

void SavedDraw::setPaid(int card, int amount) {
    preferences_.setInt(key(kPaid, card), amount);
}

bool SavedDraw::hasPaidBatCard() const {
    // Coins and diamonds lie below kFirstBatCard and are left out.
    for (int card = kFirstBatCard; card < kMostCards; ++card) {
        if (paid(card) > 0) return true;
    }
    return false;
}

bool SavedDraw::hasPaidAny() const {
    for (int card = 0; card < kMostCards; ++card) {
        // An amount set back to 0 no longer counts, so a bag whose payments were all taken back is
        // reported as present again.
        if (paid(card) > 0) return true;
    }
    return false;
}

bool SavedDraw::isTurnedIntoCoins(int card) const {
    return preferences_.getInt(key(kTurnedIntoCoins, card)) != 0;
}

void SavedDraw::turnIntoCoins(int card) {
    preferences_.setInt(key(kTurnedIntoCoins, card), 1);
}

std::string SavedDraw::key(std::string_view name) const {
    return std::string(name) + std::to_string(slotId_);
}

std::string SavedDraw::key(std::string_view name, int card) const {
    // Slot 2's bat id for card 3 stands under "batId2CardNo3".
    return key(name) + "CardNo" + std::to_string(card);
}

}  // namespace tallowby
