/*
 * Shows a player's card, with portrait, flags, level, XP and career totals, for the local player
 * or an opponent. One class serves both: a flag picks the title, the widget names and where the
 * data comes from. All data enters through setCard, which the local card calls with fresh figures
 * whenever it is shown and which a scene calls for the opponent. A picture that arrives later can
 * go in by itself through HandleAction.
 */
#include "player/displays/player_card_viewer.h"

#include "player/displays/profile_widgets.h"
#include "player/wallet/economy_manager.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

constexpr Vec2 kSize{820, 450};
constexpr float kPortraitX = -255;
constexpr float kDetailsX = 130;
constexpr float kDetailsWidth = 480;
constexpr Vec2 kFlagSize{108, 72};
constexpr float kFlagsY = 134;
// Two flags 108 wide, 59 to either side of the portrait's middle, leave a gap of 118 - 108 = 10
// units.
constexpr float kFlagSpread = 59;

PopupLook lookOf(bool opponent) {
    return {.size = kSize,
            .title = opponent ? "OPPONENT" : "PLAYER CARD",
            .closeButton = opponent ? "Button_CloseOpponentCardPanel" : "Button_ClosePlayerCardPanel"};
}

Image& addShiningPortrait(Node& body, std::string name) {
    addSunburst(body, {.at = {kPortraitX, -28}, .size = {310, 310}}, theme::kSky.withAlpha(0.6f));
    return addPortrait(body, {.name = std::move(name), .at = {kPortraitX, -28}, .size = {200, 200}});
}

// Rows 0, 1 and 2 lie at y = 18, 86 and 154. At a height of 60 that leaves 8 units between them.
Place rowPlace(std::string name, int row) {
    return {.name = std::move(name),
            .at = {kDetailsX, 18 + 68.f * static_cast<float>(row)},
            .size = {kDetailsWidth, 60}};
}

}  // namespace

PlayerCardData localPlayerCard() {
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    const EconomyManager& wallet = EconomyManager::instance();
    return {.image = profile.PlayerImage(),
            .name = profile.PlayerName(),
            .level = wallet.level(),
            .xpBar = wallet.CompleteXPBarValue(),
            .career = profile.career(),
            .country = profile.PlayerSelectedCountry(),
            .city = profile.PlayerSelectedCity()};
}

// The base is built before the members, so lookOf takes the parameter. named() reads
// isMultiplayer_, which must therefore stay declared ahead of the widgets.
PlayerCardViewer::PlayerCardViewer(const Place& place, bool isMultiplayer)
    : Popup(place, lookOf(isMultiplayer)),
      isMultiplayer_(isMultiplayer),
      image_(addShiningPortrait(body(), named("Image"))),
      country_(body().add<Image>({.name = named("Country"), .size = kFlagSize})),
      city_(body().add<Image>(
          {.name = named("City"), .at = {kPortraitX + kFlagSpread, kFlagsY}, .size = kFlagSize})),
      name_(body().add<Text>({.name = named("Name"), .at = {kDetailsX, -124}, .size = {kDetailsWidth, 56}},
                             "", theme::kTitle.aligned(Align::Left))),
      xpBarStatus_(body().add<ProgressBar>(
          {.name = named("XpBarStatus"), .at = {kDetailsX + 24, -58}, .size = {kDetailsWidth - 48, 28}},
          theme::kSky)),
      xpLevel_(
          addLevelStar(body(), {.name = named("XpLevel"), .at = {kDetailsX - 206, -60}, .size = {76, 76}})),
      matchesPlayed_(
          addCareerRow(body(), rowPlace(named("TotalMultiplayerMatchesPlayed"), 0), "icons/versus")),
      matchesWon_(addCareerRow(body(), rowPlace(named("TotalMultiplayerMatchesWins"), 1), "icons/trophy")),
      challengesCleared_(
          addCareerRow(body(), rowPlace(named("TotalChallengeClearedWins"), 2), "icons/target")) {
    // Fills the card with the defaults of PlayerCardData, level 1, no flags and zero XP, so that
    // an opponent's card has something to show before its data comes.
    setCard({});
}

std::string PlayerCardViewer::named(std::string_view widget) const {
    return (isMultiplayer_ ? "opponent" : "player") + std::string(widget);
}

void PlayerCardViewer::onShow() {
    // The opponent's card is left alone here, or opening it would overwrite what setCard gave it.
    if (!isMultiplayer_) setCard(localPlayerCard());
    Popup::onShow();
}

void PlayerCardViewer::setCard(const PlayerCardData& card) {
    // An empty picture keeps the one on show, while the other fields are replaced.
    HandleAction(card.image);
    name_.setText(card.name);
    xpLevel_.setNumber(card.level);
    xpBarStatus_.setValue(card.xpBar);
    matchesPlayed_.setText(matchesPlayedText(card.career));
    matchesWon_.setText(matchesWonText(card.career));
    challengesCleared_.setText("Challenge Cleared : " + std::to_string(card.career.challengesCleared));

    // This comes before the country is placed, because that step asks whether the city is active.
    // With a city the flags stand at x = -314 and -196; without one the country moves to the
    // middle, at -255.
    city_.setActive(card.city != kNoTeam);
    city_.setPicture(cityFlag(card.city));
    country_.setPicture(countryFlag(card.country));
    country_.setPosition({kPortraitX - (city_.isActive() ? kFlagSpread : 0), kFlagsY});
}

void PlayerCardViewer::HandleAction(const Picture& texture) {
    if (texture) image_.setPicture(texture);
}

}  // namespace tallowby
