/*
 * Asks the data folder on each frame whether saving is in trouble, and shows a card for as long as
 * it is. Two cards are built hidden, one for each position, and a frame leaves at most one of them
 * visible: the lower right one on the menu, the upper one in other scenes. The wording follows the
 * kind of trouble.
 */
#include "frame/save_notice.h"

#include "contracts/scenes.h"
#include "engine/app.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

// The offsets below leave gaps of 14 units to the buttons (442 - 428), 8 to the bags (172 - 164)
// and 10 to the scoreboards (112 - 102).
constexpr Vec2 kCardSize{300, 108};
/// The menu's buttons take the right edge's last 428 units; the card keeps clear of them.
constexpr float kRightOfTheButtons = -442;
/// The bags' row takes the bottom 164 units.
constexpr float kAboveTheBags = -172;
/// The scoreboards end 102 units from the top.
constexpr float kBelowTheBoards = 112;
constexpr BoxStyle kCardBox{.top = rgb(0xc62d3b),
                            .bottom = rgb(0x8f1626),
                            .radius = 22,
                            .border = 3,
                            .borderColor = theme::kInk,
                            .shadow = 8};
constexpr TextStyle kMessage = theme::kLabel.sized(22);

}  // namespace

// The header declares box before message and hint, so it exists by the time they are added to it.
SaveNoticeCard::SaveNoticeCard(Node& root, const Place& place)
    : box(root.add<Panel>(place, kCardBox)),
      message(box.add<Text>({.name = "saveNoticeText", .at = {26, -14}, .size = {228, 70}}, "",
                            kMessage.wrapped())),
      hint(box.add<Text>({.name = "saveNoticeHint", .at = {0, 34}, .size = {276, 26}}, "", theme::kCaption)) {
    box.add<Image>({.at = {-124, -14}, .size = {40, 40}}, "icons/info");
}

// Each card's pivot equals its anchor, so its offset is the gap between the card's own edge and
// the root's. Negative values lead left and up from the bottom right corner.
SaveNoticeView::SaveNoticeView(Node& root)
    : besideTheBatsman(root, {.name = "SaveNotice",
                              .at = {kRightOfTheButtons, kAboveTheBags},
                              .size = kCardSize,
                              .anchor = anchor::kBottomRight,
                              .pivot = anchor::kBottomRight,
                              .hidden = true}),
      underTheBoard(root, {.name = "SaveNotice",
                           .at = {0, kBelowTheBoards},
                           .size = kCardSize,
                           .anchor = anchor::kTop,
                           .pivot = anchor::kTop,
                           .hidden = true}) {}

void SaveNotice::onFrame() {
    const std::optional<SaveTrouble> trouble = platform().dataFolder().trouble();
    const bool onTheMenu = app().scenes().isActive(scene::kMainMenu);
    SaveNoticeCard& card = onTheMenu ? view_.besideTheBatsman : view_.underTheBoard;
    SaveNoticeCard& other = onTheMenu ? view_.underTheBoard : view_.besideTheBatsman;
    // Done on each frame, trouble or not, so that a change of scene cannot leave the notice
    // standing in the old position.
    other.box.hide();
    if (!trouble) {
        card.box.hide();
        shown_.reset();
        return;
    }
    // Any trouble other than a full disk gets the general wording.
    const bool full = *trouble == SaveTrouble::DiskFull;
    card.message.setText(std::string(full ? save_notice::kDiskFull : save_notice::kUnwritable));
    card.hint.setText(std::string(full ? save_notice::kMakeRoom : save_notice::kWaitForIt));
    if (!card.box.isActive() || std::exchange(shown_, trouble) != trouble) {
        card.box.show();
        tweens::popIn(card.box);
    }
}

}  // namespace tallowby
