/*
 * Lays out the no-connection popup, hidden at first, with its icon, message and two buttons. It
 * gives the buttons no action; the owner of the view listens to them.
 */
#include "frame/no_network_view.h"

namespace tallowby {
namespace {

// Also higher than the layer of the developer test screens, 700.
constexpr int kAboveOtherPopups = 800;

}  // namespace

// The view keeps references to nodes added under the root, so it must not be used after they are
// gone.
NoNetworkView::NoNetworkView(Node& root)
    : noNetworkPopup(root.add<Popup>(
          {.name = "noNetworkPopup", .stretch = stretch::kBoth, .layer = kAboveOtherPopups, .hidden = true},
          PopupLook{.size = {680, 450}, .title = "NO CONNECTION"})),
      retryButton(
          noNetworkPopup.body().add<Button>({.name = "Button_Retry", .at = {155, 148}, .size = {280, 84}},
                                            ButtonLook{theme::kGoldButton, "RETRY", "icons/retry"})),
      offlineButton(
          noNetworkPopup.body().add<Button>({.name = "Button_Offline", .at = {-155, 148}, .size = {280, 84}},
                                            ButtonLook{theme::kBlueButton, "PLAY OFFLINE"})) {
    Node& body = noNetworkPopup.body();
    body.add<Image>({.at = {0, -95}, .size = {140, 140}}, "icons/no_network");
    body.add<Text>({.at = {0, 35}, .size = {580, 100}},
                   "The game cannot reach its server.\nYou can still practise, and your progress is safe.",
                   theme::kBody);
}

}  // namespace tallowby
