#include "collection/dev/batcard_ratio.h"

#include <fmt/core.h>

#include <numeric>

#include "collection/bags/bag_reward_system.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/looks/palette.h"

namespace tallowby {
namespace {

constexpr int incNDecValue = 5;
constexpr double kMessageSeconds = 2;
constexpr std::array kRarityNames{"Standard", "Rare", "Epic"};
/// By lobby position.
constexpr std::array kTestBagKinds{0, 0, 1, 1, 2, 2};

Vec2 cell(int row, int column) {
    return {-170 + 250 * static_cast<float>(column), -46 + 58 * static_cast<float>(row)};
}

/// Null until a welcome reply has brought odds for that many lobbies.
std::vector<PercentageCardShow>* oddsOfAtLeast(int lobbies) {
    std::optional<BagConfig>& config = BagRewardSystem::instance().config;
    return config && std::ssize(config->percentageCardShows) >= lobbies ? &config->percentageCardShows
                                                                        : nullptr;
}

}  // namespace

BatcardRatio::BatcardRatio(Node& sheet)
    : Behaviour(sheet),
      message_(sheet.add<Text>({.name = "oddsMessage", .at = {-130, 204}, .size = {620, 44}, .hidden = true},
                               "", theme::kNumber)) {
    addTestBags();
    for (int rarity = 0; rarity < std::ssize(kRarityNames); ++rarity) {
        sheet.add<Text>({.at = cell(-1, rarity) + Vec2{0, 10}, .size = {200, 32}},
                        fmt::format("{} %", kRarityNames[rarity]),
                        theme::kLabel.colored(palette::colorOf(static_cast<Rarity>(rarity))));
        for (int row = 0; row < kLobbies; ++row) addShare(row, rarity);
    }
    for (int row = 0; row < kLobbies; ++row) {
        sheet.add<Text>({.at = cell(row, -1) + Vec2{40, 0}, .size = {150, 40}},
                        fmt::format("Lobby {}", kFirstPosition + row + 1));
    }
    Button& ok = sheet.add<Button>({.name = "Ok_button", .at = {330, 204}, .size = {220, 66}},
                                   ButtonLook{.box = theme::kGoldButton, .label = "OK"});
    listen(ok.clicked, [this] { Ok_button(); });
}

void BatcardRatio::onShow() {
    const auto* odds = oddsOfAtLeast(kFirstPosition + kLobbies);
    for (int row = 0; row < kLobbies; ++row) {
        const OddsShares shares = odds ? sharesOf((*odds)[kFirstPosition + row]) : OddsShares{};
        for (int rarity = 0; rarity < std::ssize(shares); ++rarity) setShare(row, rarity, shares[rarity]);
    }
}

void BatcardRatio::addTestBags() {
    for (int lobby = 0; lobby < std::ssize(kTestBagKinds); ++lobby) {
        Button& button = node().add<Button>({.name = fmt::format("lobby{}bag", lobby + 1),
                                             .at = {-375 + 150 * static_cast<float>(lobby), -174},
                                             .size = {138, 104}},
                                            ButtonLook{.box = theme::kBlueButton});
        button.face().add<Image>({.at = {0, -18}, .size = {80, 60}}, palette::bag(kTestBagKinds[lobby]));
        button.face().add<Text>({.at = {0, 27}, .size = {120, 26}}, fmt::format("Lobby {}", lobby + 1),
                                theme::kLabel.sized(20));
        listen(button.clicked,
               [lobby] { BagSlotManager::instance().AssignChestToInventory(kTestBagKinds[lobby], lobby); });
    }
}

void BatcardRatio::addShare(int row, int rarity) {
    const int lobby = kFirstPosition + row + 1;
    Node& well = node().add<Panel>({.at = cell(row, rarity), .size = {170, 46}}, theme::kWell);
    shareTexts_[row][rarity] =
        &well.add<Text>(wholeParent(fmt::format("Lobby{}_{}", lobby, kRarityNames[rarity])), "");
    for (const bool plus : {false, true}) {
        Button& button = well.add<Button>(
            {.name =
                 fmt::format("Lobby{}_Button_{}_{}", lobby, kRarityNames[rarity], plus ? "Plus" : "Minus"),
             .size = {54, 52},
             .anchor = plus ? anchor::kRight : anchor::kLeft},
            ButtonLook{.box = theme::kBlueButton, .icon = plus ? "icons/plus" : "icons/minus"});
        listen(button.clicked, [this, row, rarity, plus] {
            setShare(row, rarity, shares_[row][rarity] + (plus ? incNDecValue : -incNDecValue));
        });
    }
}

void BatcardRatio::setShare(int row, int rarity, int share) {
    shares_[row][rarity] = std::clamp(share, 0, 100);
    shareTexts_[row][rarity]->setNumber(shares_[row][rarity]);
}

void BatcardRatio::Ok_button() {
    for (int row = 0; row < kLobbies; ++row) {
        if (std::reduce(shares_[row].begin(), shares_[row].end()) != 100) {
            return say(fmt::format("lobby {} : SUM NEEDS TO BE 100", kFirstPosition + row + 1));
        }
    }
    auto* odds = oddsOfAtLeast(kFirstPosition + kLobbies);
    if (!odds) return say("The server's odds have not arrived");
    for (int row = 0; row < kLobbies; ++row) (*odds)[kFirstPosition + row] = thresholdsOf(shares_[row]);
    say("Success");
}

void BatcardRatio::say(std::string message) {
    message_.setText(std::move(message));
    message_.show();
    hideMessage_.replace(after(kMessageSeconds, [this] { message_.hide(); }));
}

}  // namespace tallowby
