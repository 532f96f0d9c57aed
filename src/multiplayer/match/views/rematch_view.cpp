/*
 * Adds the rematch offer to nodes that the result screen already has: a button with price and
 * countdown in its button row, a notice that replaces the button once this side has asked, and a
 * popup with one of six notes about the peer or the offer's end. The button starts hidden and no
 * method here shows it, so that is up to the owner.
 */
#include "multiplayer/match/views/rematch_view.h"

#include <fmt/core.h>

#include "batting/field/run_colors.h"
#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

// Positions are relative to the button row. The offer covers -146 to 378, beside HOME at -378 to
// -168, so the row is as wide as the 756 sheet; the peer's popup starts at 624 - 230 = 394.
constexpr Vec2 kOfferAt{116, 0};
constexpr Vec2 kOffer{524, 80};
constexpr Vec2 kPeerAt{624, 0};
constexpr Vec2 kEnergyIcon{48, 48};
constexpr double kEnergyFlightSeconds = 0.8;

constexpr float kClockInset = 42;
/// What a note's text gives up for a clock at its end.
constexpr float kClockRoom = 70;

Text& addClock(Node& face, std::string name, Vec2 at, Vec2 anchor) {
    return face.add<Panel>({.at = at, .size = {56, 56}, .anchor = anchor}, tileOf(rgb(0x2446b4), 28))
        .add<Text>({.name = std::move(name), .size = {44, 40}}, "", theme::kLabel.sized(26));
}

// The text is 48 narrower than its pill and moved 16 to the right, which leaves the left end for
// the icon of addPriceIcon.
Text& addPrice(Node& face, std::string name, float x, float width) {
    return face.add<Panel>({.at = {x, -3}, .size = {width, 46}}, theme::kPill)
        .add<Text>({.name = std::move(name), .at = {16, 0}, .size = {width - 48, 36}}, "");
}

// The icon goes on the pill around the price, so the text must be one that addPrice made.
Image& addPriceIcon(Text& price, std::string art, std::string name = {}) {
    return price.parent()->add<Image>(
        {.name = std::move(name), .at = {18, 0}, .size = kEnergyIcon, .anchor = anchor::kLeft},
        std::move(art));
}

Panel& addNote(Node& parent, const Place& place, Color color, std::string text, float trailing = 0) {
    auto& note = parent.add<Panel>(place, tileOf(color, 24));
    // The negative width is taken off the parent's. In a 524-wide note the text runs from -177 to
    // 237, and with a trailing 70 from -177 to 167: the left edge stays and the right end makes
    // room.
    note.add<Text>({.at = {30 - trailing / 2, -1}, .size = {-110 - trailing, 44}, .stretch = stretch::kWidth},
                   std::move(text), theme::kHeading.sized(28));
    return note;
}

Image& addNoteIcon(Node& note, std::string art) {
    return note.add<Image>({.at = {44, -1}, .size = {54, 54}, .anchor = anchor::kLeft}, std::move(art));
}

struct NoteLook {
    Color color;
    const char* text;
    const char* icon;
};

/// In the order of RematchNote.
constexpr std::array<NoteLook, 6> kNotes{{
    {theme::kGreen, "Opponent wants a rematch!", "icons/versus"},
    {theme::kRed, "Opponent has left", "icons/logout"},
    {theme::kRed, "Opponent declined", "icons/logout"},
    {theme::kRed, "Time is up", "icons/clock"},
    {theme::kRed, "No connection", "icons/warning"},
    {theme::kGreen, "Rematch on!", "icons/versus"},
}};

std::vector<Node*> addNotes(Node& popup) {
    std::vector<Node*> notes;
    for (const NoteLook& look : kNotes) {
        const std::string name = fmt::format("opponentRematchPopup:{}", notes.size());
        Node& note = addNote(popup, wholeParent(name), look.color, look.text);
        Image& icon = addNoteIcon(note, look.icon);
        // The list is still empty for the first note alone, PeerAsks, so that is the one whose
        // icon pulses.
        if (notes.empty()) icon.attach<Flourish>(Flourish::Pulse, 0.15f);
        notes.push_back(&note);
    }
    return notes;
}

/// Where the buttons stand, but not hidden with them: the opponent may speak before they are in.
Node& besideButtons(const MatchResultView& result) {
    // Each call adds a node of its own, a sibling of the button row at the same position.
    return result.GameOverPanel.add({.at = result.buttonPanel.position()});
}

}  // namespace

RematchView::RematchView(const MatchResultView& result)
    : button_Rematch(result.buttonPanel.add<Button>(
          {.name = "Button_Rematch", .at = kOfferAt, .size = kOffer, .hidden = true},
          ButtonLook{.box = theme::kGoldButton})),
      rematch_Text(addClock(button_Rematch.face(), "rematch_Text", {kClockInset, -3}, anchor::kLeft)),
      rematchEnergy_Text(addPrice(button_Rematch.face(), "rematchEnergy_Text", 66, 88)),
      rematchFee_Text(addPrice(button_Rematch.face(), "rematchFee_Text", 184, 128)),
      darkEnergy(addPriceIcon(rematchEnergy_Text, "icons/energy", "darkEnergy")),
      moveEnergy(result.energyPill.add({.anchor = anchor::kLeft})),
      playerRematchPopup(
          addNote(besideButtons(result),
                  {.name = "playerRematchPopup", .at = kOfferAt, .size = kOffer, .hidden = true},
                  rgb(0x3a66e0), "You asked for a rematch", kClockRoom)),
      askedClock(addClock(playerRematchPopup, "askedClock", {-kClockInset, -3}, anchor::kRight)),
      opponentRematchPopup(besideButtons(result).add(
          {.name = "opponentRematchPopup", .at = kPeerAt, .size = {460, kOffer.y}, .hidden = true})),
      notes(addNotes(opponentRematchPopup)) {
    button_Rematch.face().add<Text>({.at = {-86, -4}, .size = {190, 50}}, "REMATCH",
                                    theme::kHeading.sized(35));
    // The greyed icon marks the spot where the flying one lands.
    darkEnergy.setGreyed(true);
    addPriceIcon(rematchFee_Text, "icons/coin");
    addNoteIcon(playerRematchPopup, "icons/clock").attach<Flourish>(Flourish::Sway);
}

void RematchView::setPrice(int energy, int coins) const {
    rematchEnergy_Text.setNumber(energy);
    rematchFee_Text.setNumber(coins);
}

void RematchView::flyEnergy() const {
    // The icon starts at the energy pill and crosses to a different parent, hence canvas
    // coordinates. It is not removed on landing but stays over darkEnergy until showAsked.
    tweens::moveOnCanvas(moveEnergy.add<Image>({.name = "moveEnergy", .size = kEnergyIcon}, "icons/energy"),
                         darkEnergy.canvasPosition(), {.seconds = kEnergyFlightSeconds});
}

void RematchView::showAsked() const {
    button_Rematch.hide();
    // The flown icons hang on the top bar's pill, so hiding the button would leave them floating
    // over the notice.
    moveEnergy.destroyChildren();
    playerRematchPopup.show();
    tweens::popIn(playerRematchPopup);
}

void RematchView::setSecondsLeft(int seconds) const {
    rematch_Text.setNumber(seconds);
    askedClock.setNumber(seconds);
}

void RematchView::showNote(RematchNote note) const {
    // The notes lie on top of one another, so exactly one is made active: TimeUp is 3 and picks
    // the fourth. A later call replaces the earlier note.
    for (std::size_t i = 0; i < notes.size(); ++i) notes[i]->setActive(i == static_cast<std::size_t>(note));
    opponentRematchPopup.show();
    tweens::popIn(opponentRematchPopup);
}

}  // namespace tallowby
