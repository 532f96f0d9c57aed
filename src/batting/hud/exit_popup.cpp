/*
 * Builds a hidden popup with a warning, a picture and two buttons, and hands out references to
 * them; it attaches no press handlers itself.
 */
#include "batting/hud/exit_popup.h"

namespace tallowby {

// The popup must stay the first member declared in the struct: members are initialised in that
// order, and the other three are added to its body.
ExitPopupView::ExitPopupView(Node& parent, int layer, std::string warning)
    : ExitGamePopup(parent.add<Popup>(
          {.name = "ExitGamePopup", .stretch = stretch::kBoth, .layer = layer, .hidden = true},
          PopupLook{.size = {640, 380}, .title = "LEAVE THE GAME?"})),
      yes(ExitGamePopup.body().add<Button>(
          {.name = "Button_ExitGame_Yes", .at = {-140, 112}, .size = {240, 80}},
          ButtonLook{theme::kRedButton, "LEAVE", "icons/home"})),
      no(ExitGamePopup.body().add<Button>({.name = "Button_ExitGame_No", .at = {140, 112}, .size = {240, 80}},
                                          ButtonLook{theme::kGoldButton, "PLAY ON", "icons/play"})),
      warningText(ExitGamePopup.body().add<Text>({.name = "warningText", .at = {80, -32}, .size = {380, 150}},
                                                 std::move(warning), theme::kBody.aligned(Align::Left))) {
    ExitGamePopup.body().add<Image>({.at = {-200, -32}, .size = {130, 130}}, "icons/stumps");
}

}  // namespace tallowby
