/*
 * Builds the popup shared by the optional and the forced update prompt, with one flag choosing the
 * names, the title and the close button. The popup is created first, and the message and button
 * are then placed on its body. The message starts empty, and UpdatePrompt::onShow() fills it.
 */
#include "player/displays/profile_widgets.h"
#include "player/panels/update_prompts.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kIconAt{-226, -28};

Popup& addPopup(Node& panel, bool closable) {
    addBackdrop(panel);
    auto& popup = panel.add<Popup>(wholeParent(closable ? "updatePanel" : "updateForcePanel"),
                                   PopupLook{.size = {780, 430},
                                             .title = closable ? "NEW VERSION" : "UPDATE REQUIRED",
                                             .closeButton = closable ? "btnClose" : ""});
    // The body gets its own name for each variant, as the popup does, so the two prompts can be
    // told apart in the node tree.
    popup.body().setName(closable ? "updateCard" : "updateForceCard");
    addSunburst(popup.body(), {.at = kIconAt, .size = {310, 310}}, theme::kSky);
    // Each add() returns the new node, so the badge becomes a child of the app icon and the
    // bobbing is attached to the badge alone.
    popup.body()
        .add<Image>({.at = kIconAt, .size = {170, 170}}, "ui/app_icon")
        .add<Image>({.at = {-10, -14}, .size = {76, 76}, .anchor = anchor::kBottomRight}, "icons/upgrade")
        .attach<Flourish>(Flourish::Bob);
    return popup;
}

}  // namespace

UpdatePromptView::UpdatePromptView(Node& panel, bool closable)
    : popup(addPopup(panel, closable)),
      textMessage(popup.body().add<Text>({.name = "textMessage", .at = {126, kIconAt.y}, .size = {440, 200}},
                                         "", theme::kBody.sized(29).aligned(Align::Left))),
      btnUpdate(popup.body().add<Button>({.name = "btnUpdate", .at = {0, 138}, .size = {300, 80}},
                                         ButtonLook{.box = theme::kGoldButton, .label = "UPDATE"})) {}

}  // namespace tallowby
