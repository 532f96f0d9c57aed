/*
 * Lets a tester put bags into the slots and edit the odds of the card rarities while the game
 * runs. The buttons change a draft in shares_, which onShow() fills from the configuration.
 * Ok_button() checks the draft and writes it into the live configuration, where it is neither
 * stored nor sent. The configuration may be absent, so tunedOdds() is asked anew each time.
 */
#include "collection/dev/batcard_ratio.h"

#include <fmt/core.h>

#include <numeric>

#include "collection/bags/bag_reward_system.h"
#include "collection/bags/bag_slot_manager.h"

namespace tallowby {
namespace {

using View = BatcardRatioView;

constexpr int incNDecValue = 5;
constexpr double kMessageSeconds = 2;

/// The first of the table's odds; null until a welcome reply has brought them all.
PercentageCardShow* tunedOdds() {
    // A reference, so that the pointer returned leads into the live configuration and not into a
    // copy.
    std::optional<BagConfig>& config = BagRewardSystem::instance().config;
    // The table must reach past the last row shown, as callers index kRows entries from the
    // pointer without a further check.
    if (!config || std::ssize(config->percentageCardShows) < View::kFirstPosition + View::kRows)
        return nullptr;
    return &config->percentageCardShows[View::kFirstPosition];
}

}  // namespace

BatcardRatio::BatcardRatio(Node& sheet) : Behaviour(sheet), view_(sheet) {
    for (int lobby = 0; lobby < std::ssize(view_.testBags); ++lobby) {
        listen(view_.testBags[lobby]->clicked, [lobby] {
            // The button's index picks the kind of bag and also serves as its lobby number.
            BagSlotManager::instance().AssignChestToInventory(View::kTestBagKinds[lobby], lobby);
        });
    }
    for (int row = 0; row < View::kRows; ++row) {
        for (int rarity = 0; rarity < View::kRarities; ++rarity) {
            const View::Share& share = view_.shares[row][rarity];
            // Row and rarity are captured by value, because the loop variables are gone by the
            // time of a click.
            listen(share.plus->clicked, [=, this] { changeShare(row, rarity, incNDecValue); });
            listen(share.minus->clicked, [=, this] { changeShare(row, rarity, -incNDecValue); });
        }
    }
    listen(view_.ok.clicked, [this] { Ok_button(); });
}

void BatcardRatio::onShow() {
    const PercentageCardShow* odds = tunedOdds();
    // Starts the draft afresh, so edits that were not confirmed are lost when the sheet is shown
    // again. Without odds the shares are zero.
    for (int row = 0; row < View::kRows; ++row) shares_[row] = odds ? sharesOf(odds[row]) : OddsShares{};
    showShares();
}

void BatcardRatio::changeShare(int row, int rarity, int step) {
    // Stops at both ends: 98 plus 5 gives 100, and 3 minus 5 gives 0. The row's other shares do
    // not adjust, so the sum may be off until OK is pressed.
    shares_[row][rarity] = std::clamp(shares_[row][rarity] + step, 0, 100);
    showShares();
}

void BatcardRatio::showShares() {
    for (int row = 0; row < View::kRows; ++row) {
        for (int rarity = 0; rarity < View::kRarities; ++rarity)
            view_.shares[row][rarity].text->setNumber(shares_[row][rarity]);
    }
}

void BatcardRatio::Ok_button() {
    // All rows are checked before any is written, so one wrong sum leaves the odds as they were.
    for (int row = 0; row < View::kRows; ++row) {
        if (std::reduce(shares_[row].begin(), shares_[row].end()) != 100) {
            return say(fmt::format("lobby {} : SUM NEEDS TO BE 100", View::lobbyOf(row)));
        }
    }
    PercentageCardShow* odds = tunedOdds();
    if (!odds) return say("The server's odds have not arrived");
    // The configuration holds thresholds and the draft holds shares, so each row is converted on
    // its way in.
    std::ranges::transform(shares_, odds, thresholdsOf);
    say("Success");
}

void BatcardRatio::say(std::string message) {
    view_.message.setText(std::move(message));
    view_.message.show();
    // The new timer takes the place of the last, so that an earlier message's timer does not hide
    // this one too soon.
    hideMessage_.replace(after(kMessageSeconds, [this] { view_.message.hide(); }));
}

}  // namespace tallowby
