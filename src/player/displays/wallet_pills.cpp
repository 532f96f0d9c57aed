/*
 * Assembles the coin and diamond pills and the energy pill from shared icon and figure builders,
 * then attaches the behaviours that keep their texts current. The callers get back the outer node
 * and need not update anything themselves.
 */
#include "player/displays/wallet_pills.h"

#include "player/displays/energy_update_game_over.h"
#include "player/displays/profile_bar_manager.h"

namespace tallowby {
namespace {

constexpr TextStyle kFigure = theme::kLabel.sized(27);

Image& addIcon(Node& pill, std::string art, std::string name = {}) {
    return pill.add<Image>(
        {.name = std::move(name), .at = {10, 0}, .size = {60, 60}, .anchor = anchor::kLeft}, std::move(art));
}

// The side is both anchor and pivot, so the pill lies flush with that end of the row. Its height
// follows the row.
Panel& addPill(Node& row, Vec2 side, float width) {
    return row.add<Panel>({.size = {width, 0}, .anchor = side, .pivot = side, .stretch = stretch::kHeight},
                          theme::kPill);
}

// The text is 60 narrower than its pill and moved 14 to the right, which leaves 44 units on the
// left for the icon and 16 on the right.
Text& addFigure(Node& pill, std::string name) {
    return pill.add<Text>(
        {.name = std::move(name), .at = {14, 0}, .size = {-60, 0}, .stretch = stretch::kBoth}, "", kFigure);
}

}  // namespace

Node& addWalletPills(Node& parent, Place place) {
    // The size is fixed here, so one given in the place has no effect.
    place.size = kWalletPillsSize;
    Node& row = parent.add(place);
    Panel& coins = addPill(row, anchor::kLeft, 190);
    Panel& diamonds = addPill(row, anchor::kRight, 150);
    // The icons serve as end points, so coins land on the picture and not on the figure. The
    // fields not named stay null, and the bar passes over them.
    row.attach<ProfileBarManager>(
        ProfileBarWidgets{.coinValueText = &addFigure(coins, "coinValueText"),
                          .diamondsValueText = &addFigure(diamonds, "diamondsValueText"),
                          .coinEndPoint = &addIcon(coins, "icons/coin", "resultTotalCoins"),
                          .diamondEndPoint = &addIcon(diamonds, "icons/diamond", "starEndPOint")});
    return row;
}

Node& addEnergyPill(Node& parent, Place place) {
    place.size = kEnergyPillSize;
    Panel& pill = parent.add<Panel>(place, theme::kPill);
    addIcon(pill, "icons/energy");
    Text& count = pill.add<Text>({.name = "currentEnergyPlayerDetailsText", .at = {-42, 0}, .size = {90, 40}},
                                 "", kFigure);
    Text& countdown =
        pill.add<Text>({.name = "energyTimeLeftText", .at = {60, 0}, .size = {104, 30}}, "", theme::kCaption);
    pill.attach<EnergyUpdateGameOver>(&count, countdown);
    return pill;
}

}  // namespace tallowby
