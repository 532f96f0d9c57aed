/*
 * Builds one half of the scoreboard on a button's face, with the side deciding colours, node names
 * and which way it is mirrored. setBatting then switches the card between its turn, with border,
 * sweep and bat, and a dimmed rest.
 */
#include "multiplayer/match/views/side_card.h"

#include "engine/tweens.h"
#include "player/look/change_the_color.h"

namespace tallowby {
namespace {

constexpr Vec2 kScoreAt{48, 17};
constexpr Vec2 kBatAt{-228, 44};
constexpr BoxStyle kVeil{.top = theme::kInk.withAlpha(0.26f), .radius = kHudPlate.radius};
/// From a booking until the next ball has about run its course.
constexpr double kTurnSeconds = 5;
// Separate ids let setBatting stop the sweep and the border while the veil's fade goes on.
constexpr std::string_view kMask = "MASK";
constexpr std::string_view kBar = "XPBAR";
constexpr std::string_view kBorder = "BORDER";

Color colorOf(Side side) {
    return side == Side::Player ? ChangeTheColor::myColor : ChangeTheColor::opponentColor;
}

/// The opponent's card is the player's, mirrored.
Vec2 placed(Vec2 at, Side side) {
    // The bat at -228 on the player's card stands at 228 on the opponent's.
    return {side == Side::Player ? at.x : -at.x, at.y};
}

std::string named(Side side, std::string_view widget) {
    return (side == Side::Player ? "player" : "opponent") + std::string(widget);
}

ScorePanel& addScore(Node& card, Side side) {
    BoxStyle plate = kHudPlate;
    plate.top = blend(colorOf(side), theme::kInk, 0.3f);
    plate.bottom = blend(colorOf(side), theme::kInk, 0.62f);
    plate.border = 3;
    plate.borderColor = theme::kInk;
    card.add<Panel>(wholeParent(), plate);
    auto& score = card.add<ScorePanel>(
        {.at = placed(kScoreAt, side), .size = ScorePanel::kSize},
        ScorePanelNames{named(side, "ScoreText"), named(side, "OverText"), named(side, "BallImage")},
        blend(colorOf(side), theme::kInk, 0.15f));
    score.setStyle({.top = theme::kInk, .radius = 18});
    return score;
}

}  // namespace

SideCard::SideCard(const Place& place, Side side)
    : Button(place),
      score(addScore(face(), side)),
      plate(face(),
            {named(side, "NameText"), named(side, "XPText"), named(side, "XPBarStatusImage"),
             named(side, "Image")},
            side == Side::Player ? PlayerPlate::Layout::Header : PlayerPlate::Layout::MirroredHeader),
      veil_(face().add<Panel>(wholeParent(), kVeil)),
      border_(face().add<Panel>(
          {.name = side == Side::Player ? "turnNotifier:0" : "turnNotifier:1",
           .size = {8, 8},
           .stretch = stretch::kBoth,
           .hidden = true},
          BoxStyle{.top = kWhite.withAlpha(0), .radius = 24, .border = 5, .borderColor = kWhite})),
      sweep_(face().add<Panel>(
          {.at = {0, 11}, .size = {kSize.x - 40, 7}, .anchor = anchor::kBottom, .hidden = true},
          theme::barFill(theme::kGold))),
      bat_(face().add<Image>({.at = placed(kBatAt, side), .size = {50, 50}, .hidden = true}, "icons/bat")) {
    // The card starts undimmed and stays so until the first setBatting(false).
    veil_.setOpacity(0);
}

void SideCard::setBatting(bool batting) {
    for (Node* cue : std::array<Node*, 3>{&border_, &sweep_, &bat_}) cue->setActive(batting);
    // Starts from the present opacity, so a change in mid-fade does not jump: a veil at 0.5 goes
    // from there to 0 or 1. It runs for both states, hence before the early return.
    tween({.seconds = 0.4, .id = kMask}, [this, from = veil_.opacity(), batting](float t) {
        veil_.setOpacity(mix(from, batting ? 0.f : 1.f, t));
    });
    // The border's tween loops without end, so it has to be stopped by its id.
    if (!batting) {
        stopTween(kBar);
        return stopTween(kBorder);
    }
    tweens::popIn(bat_);
    // Linear, so the bar tells the time: it is half full after 2.5 seconds.
    tween({.seconds = kTurnSeconds, .ease = Ease::Linear, .id = kBar},
          [this](float t) { sweep_.setFill(t); });
    // Swings between plain gold and gold blended 0.6 of the way to white.
    tween({.seconds = 0.5, .ease = Ease::InOutSine, .loop = Loop::Yoyo, .id = kBorder},
          [this](float t) { border_.setTint(blend(theme::kGold, kWhite, 0.6f * t)); });
}

}  // namespace tallowby
