/*
 * Fills one card with the art, aim and prize of the game about to be played. The constructor
 * builds the widgets once with an empty title and no values, and each describe call overwrites the
 * same four, so one of them has to run before the card says anything.
 */
#include "menu/launch/mode_brief.h"

#include <fmt/core.h>

#include "batting/challenge/challenge_reward.h"
#include "menu/launch/practice_rules.h"
#include "player/displays/profile_widgets.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

// Shared by the sunburst and the picture, so that they stay centred on each other.
constexpr Vec2 kArtAt{0, -96};

Image& addArt(Node& card) {
    addSunburst(card, {.at = kArtAt, .size = {300, 300}}, theme::kSky);
    return card.add<Image>({.at = kArtAt, .size = {246, 180}});
}

Text& addFact(Node& card, std::string name, float y, std::string icon) {
    return addCareerRow(card, {.name = std::move(name), .at = {0, y}, .size = {330, 54}}, std::move(icon));
}

}  // namespace

ModeBrief::ModeBrief(const Place& place)
    : Panel(place),
      art_(addArt(*this)),
      title_(add<Text>({.at = {0, 18}, .size = {330, 46}}, "", theme::kTitle.sized(38))),
      aim_(addFact(*this, "briefAim", 78, "icons/target")),
      prize_(addFact(*this, "briefPrize", 140, "icons/coin")) {}

void ModeBrief::describeChallenge() {
    art_.setPicture(Picture::art("modes/challenge"));
    title_.setText("CHALLENGE");
    aim_.setText("Reach the target");
    prize_.setText(fmt::format("Win {} coins", kChallengeWinCoins));
}

void ModeBrief::describeMatch(const LobbyData& lobby) {
    // Integer division drops a part over: 12 balls give 2 overs, and 6 give 1, which takes the
    // singular.
    const int overs = lobby.overs / kBallsPerOver;
    art_.setPicture(Picture::art("modes/multiplayer"));
    title_.setText("MULTIPLAYER");
    aim_.setText(fmt::format("Most runs in {} {}", overs, overs == 1 ? "over" : "overs"));
    prize_.setText(fmt::format("Win {} coins", lobby.prizeCoins));
}

}  // namespace tallowby
