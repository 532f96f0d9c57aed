/*
 * Builds the sheet's nodes and keeps pointers to them, without holding any odds or attaching click
 * handlers. The constructor makes the message and OK button first, then the test bags, the rarity
 * headings and a table row per lobby with its name and shares. Table positions come from cell()
 * and lobby numbers from lobbyOf(). The share texts start empty, so the owner of the view has to
 * fill them.
 */
#include "collection/dev/batcard_ratio_view.h"

#include <fmt/core.h>

#include "collection/looks/palette.h"

namespace tallowby {
namespace {

// Matched by index to the table's columns and to the values of Rarity, which the headings cast
// from the same number for their colour.
constexpr std::array kRarityNames{"Standard", "Rare", "Epic"};

// Row 0, column 0 is the first share, at (-170, -46). Index -1 is valid too: row -1 gives the
// headings y = -104 and column -1 gives the lobby names x = -420, before the callers' small
// offsets.
Vec2 cell(int row, int column) {
    return {-170 + 250 * static_cast<float>(column), -46 + 58 * static_cast<float>(row)};
}

Button& addTestBag(Node& sheet, int position) {
    Button& button = sheet.add<Button>({.name = fmt::format("lobby{}bag", position + 1),
                                        .at = {-375 + 150 * static_cast<float>(position), -174},
                                        .size = {138, 104}},
                                       ButtonLook{.box = theme::kBlueButton});
    button.face().add<Image>({.at = {0, -18}, .size = {80, 60}},
                             palette::bag(BatcardRatioView::kTestBagKinds[position]));
    button.face().add<Text>({.at = {0, 27}, .size = {120, 26}}, fmt::format("Lobby {}", position + 1),
                            theme::kLabel.sized(20));
    return button;
}

BatcardRatioView::Share addShare(Node& sheet, int row, int rarity) {
    const int lobby = BatcardRatioView::lobbyOf(row);
    Node& well = sheet.add<Panel>({.at = cell(row, rarity), .size = {170, 46}}, theme::kWell);
    const auto addStep = [&](const char* direction, Vec2 side, const char* icon) {
        // Row 0 is lobby 3, so the plus button of its rare share is named
        // "Lobby3_Button_Rare_Plus".
        return &well.add<Button>(
            {.name = fmt::format("Lobby{}_Button_{}_{}", lobby, kRarityNames[rarity], direction),
             .size = {54, 52},
             .anchor = side},
            ButtonLook{.box = theme::kBlueButton, .icon = icon});
    };
    return {&well.add<Text>(wholeParent(fmt::format("Lobby{}_{}", lobby, kRarityNames[rarity])), ""),
            addStep("Minus", anchor::kLeft, "icons/minus"), addStep("Plus", anchor::kRight, "icons/plus")};
}

}  // namespace

BatcardRatioView::BatcardRatioView(Node& sheet)
    : message(sheet.add<Text>({.name = "oddsMessage", .at = {-130, 204}, .size = {620, 44}, .hidden = true},
                              "", theme::kNumber)),
      ok(sheet.add<Button>({.name = "Ok_button", .at = {330, 204}, .size = {220, 66}},
                           ButtonLook{.box = theme::kGoldButton, .label = "OK"})) {
    for (int position = 0; position < std::ssize(testBags); ++position)
        testBags[position] = &addTestBag(sheet, position);
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        sheet.add<Text>({.at = cell(-1, rarity) + Vec2{0, 10}, .size = {200, 32}},
                        fmt::format("{} %", kRarityNames[rarity]),
                        theme::kLabel.colored(palette::colorOf(static_cast<Rarity>(rarity))));
    }
    for (int row = 0; row < kRows; ++row) {
        sheet.add<Text>({.at = cell(row, -1) + Vec2{40, 0}, .size = {150, 40}},
                        fmt::format("Lobby {}", lobbyOf(row)));
        for (int rarity = 0; rarity < kRarities; ++rarity) shares[row][rarity] = addShare(sheet, row, rarity);
    }
}

}  // namespace tallowby
