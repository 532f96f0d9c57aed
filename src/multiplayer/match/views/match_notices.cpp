/*
 * Builds the messages that can lie over a match, all of them hidden at first. There are two kinds
 * besides the waiting text: status cards with a spinner, for a state that may pass, and verdict
 * popups, for a match that has ended. Showing and hiding is left to the code that holds the
 * references. The layers decide what covers what: the lost-connection popup lies above the result,
 * while the opponent-left popup shares the result's layer.
 */
#include "multiplayer/match/views/match_notices.h"

#include "batting/hud/score_panel.h"
#include "engine/tweens.h"
#include "multiplayer/match/views/layers.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

using namespace match_layer;

struct Wording {
    std::string icon;
    std::string heading;
    std::string detail;
};

class StatusCard : public Panel {
public:
    StatusCard(const Place& place, const Wording& wording) : Panel(place) {
        // An empty node that serves as the common centre of spinner and icon. Only the spinner
        // gets the Spin flourish, so the icon on top of it stays upright.
        Node& mark = add({.at = {72, -3}, .anchor = anchor::kLeft});
        auto& spinner = mark.add<Image>({.size = {100, 100}}, "effects/spinner");
        spinner.setTint(theme::kGold);
        spinner.attach<Flourish>(Flourish::Spin);
        mark.add<Image>({.size = {54, 54}}, wording.icon);
        add<Text>({.at = {58, -22}, .size = {440, 44}}, wording.heading,
                  theme::kHeading.aligned(Align::Left));
        add<Text>({.at = {58, 20}, .size = {440, 30}}, wording.detail, theme::kCaption.aligned(Align::Left));
    }

private:
    // Runs on showing and not on construction, as the card is built hidden and would otherwise
    // play its entrance unseen.
    void onShow() override { tweens::popIn(*this); }
};

Node& addStatusCard(Node& root, std::string name, const Wording& wording) {
    return root.add<StatusCard>(
        {.name = std::move(name), .at = {0, -128}, .size = {600, 132}, .layer = kNotices, .hidden = true},
        wording);
}

Node& addPleaseWait(Node& root) {
    // Placed on the HUD layer, so the status cards, which are on the notices layer, cover it.
    auto& text = root.add<Text>(
        {.name = "plaaseWaittext", .at = {0, 172}, .anchor = anchor::kTop, .layer = kHud, .hidden = true},
        "Please wait...", theme::kHeading.sized(28));
    text.attach<Flourish>(Flourish::Pulse);
    return text;
}

/// `rise` makes room for a button.
Popup& addVerdict(Node& root, const Place& place, const Wording& wording, float rise) {
    // The contents move up by `rise` and the popup grows by twice that. With 50 the height goes
    // from 270 to 370 and the icon from 14 to -36, which frees the lower part for the button at
    // 110. With 0 nothing shifts.
    auto& popup = root.add<Popup>(place, PopupLook{.size = {640, 270 + 2 * rise}, .title = wording.heading});
    popup.body().add<Image>({.at = {-200, 14 - rise}, .size = {130, 130}}, wording.icon);
    popup.body().add<Text>({.at = {80, 14 - rise}, .size = {380, 150}}, wording.detail,
                           theme::kBody.aligned(Align::Left));
    return popup;
}

}  // namespace

// The button is added to the body of NetworkLostPanel, so that member must be declared before
// closeNetworkButton: the order of declaration counts, not the order of this list.
MatchNotices::MatchNotices(Node& root)
    : plaaseWaittext(addPleaseWait(root)),
      waittingForOpponentpopup(addStatusCard(
          root, "waittingForOpponentpopup",
          {"icons/clock", "WAITING FOR OPPONENT", "The match is yours if they don't come back."})),
      reConnectingpopup(addStatusCard(root, "reConnectingpopup",
                                      {"icons/wifi", "RECONNECTING...", "Check your internet connection."})),
      OpponentPlayerLeftPopup(
          addVerdict(root, overlay("OpponentPlayerLeftPopup", kResult),
                     {"icons/trophy", "OPPONENT LEFT", "Your opponent has left the match, so you win!"}, 0)),
      NetworkLostPanel(addVerdict(
          root, overlay("NetworkLostPanel", kLostNetwork),
          {"icons/no_network", "CONNECTION LOST", "The connection did not come back, so this match is over."},
          50)),
      closeNetworkButton(NetworkLostPanel.body().add<Button>(
          {.name = "Button_CloseNetworkPopup", .at = {0, 110}, .size = {280, 80}},
          ButtonLook{theme::kGoldButton, "HOME", "icons/home"})) {}

}  // namespace tallowby
