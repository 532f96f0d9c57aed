/*
 * Builds the profile page as an identity card on the left and three cards stacked on the right,
 * and shows the player's side in the middle one. The constructor only creates widgets, with the
 * changing texts left empty for the page's owner to fill. Its initialisers run in the order the
 * struct declares the members, so a card must be declared before the widgets placed on it. Small
 * helpers hold the placement shared by the cards, rows and login buttons.
 */
#include "player/panels/profile_view.h"

#include "player/displays/profile_widgets.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

constexpr float kIdentityWidth = 440;
constexpr float kCardWidth = 760;
constexpr Vec2 kPortraitAt{0, -104};
constexpr Vec2 kFlagSize{108, 72};
// Flags are 108 wide, which leaves 12 between the country's and the city's.
constexpr float kFlagPitch = 120;
constexpr float kMargin = 28;

Node& addIdentity(Node& content) {
    Node& card = content.add<Panel>({.size = {kIdentityWidth, 0},
                                     .anchor = anchor::kLeft,
                                     .pivot = anchor::kLeft,
                                     .stretch = stretch::kHeight});
    // Set 10 below the portrait's centre and wider than its 230, so that it shows all round.
    addSunburst(card, {.at = kPortraitAt + Vec2{0, 10}, .size = {350, 350}}, theme::kSky.withAlpha(0.6f));
    card.add<Text>({.at = {0, 56}, .size = {356, 28}}, "NAME", theme::kCaption.aligned(Align::Left));
    return card;
}

InputField& addNameField(Node& identity) {
    auto& field = identity.add<InputField>(
        {.name = "playerNameInputFiled", .at = {0, 104}, .size = {368, 64}}, "Your name");
    // The pencil stands level with the NAME caption, above the field: it covers y 44 to 68, and
    // the field begins at 104 - 32 = 72.
    identity.add<Image>({.at = {164, 56}, .size = {24, 24}}, "icons/edit").setTint(theme::kPale);
    return field;
}

Button& addLoginButton(Node& identity, std::string name, const ButtonLook& look) {
    // Login and logout share this one spot, so at most one of them may be active at a time;
    // ProfilePanel::showLoginButton() sees to that.
    return identity.add<Button>({.name = std::move(name), .at = {0, 196}, .size = {368, 72}}, look);
}

Node& addCard(Node& content, float top, float height) {
    // Cards hang from the top right corner, so `top` is the distance down to the upper edge. With
    // tops 0, 138 and 276 and heights of 124 for the first two, the gaps are 14.
    return content.add<Panel>({.at = {0, top},
                               .size = {kCardWidth, height},
                               .anchor = anchor::kTopRight,
                               .pivot = anchor::kTopRight});
}

Place fromLeft(std::string name, Vec2 at, Vec2 size) {
    // With anchor and pivot both on the left, at.x is the left edge and at.y the offset from the
    // card's middle. The CHANGE button at 542 with width 190 ends at 732, which is kCardWidth -
    // kMargin.
    return {.name = std::move(name), .at = at, .size = size, .anchor = anchor::kLeft, .pivot = anchor::kLeft};
}

Place careerRow(std::string name, int row) {
    return {.name = std::move(name),
            .at = {0, 74.f * static_cast<float>(row - 1) - 4},
            .size = {kCardWidth - 2 * kMargin, 66}};
}

std::string nameOfSide(int country, int city) {
    // The lookup answers an index outside the list with another entry, so a differing id exposes
    // an invalid country.
    if (countryTeam(country).id != country) return "No team";
    // The city needs the same id check, so -1 or an unknown city falls back to the country's name.
    const bool playsForCity = country == kCountryWithCities && cityTeam(city).id == city;
    return (playsForCity ? cityTeam(city) : countryTeam(country)).FullName;
}

}  // namespace

ProfileView::ProfileView(Node& panel)
    : frame(panel.add<ScreenFrame>(wholeParent(), "PROFILE", "GotoMainMenu")),
      identity(addIdentity(frame.content())),
      playerProfileImage(
          addPortrait(identity, {.name = "playerProfileImage", .at = kPortraitAt, .size = {230, 230}})),
      avatarButton(identity.add<Button>(
          {.name = "OpenAvatarPanel", .at = kPortraitAt + Vec2{104, 96}, .size = {72, 72}},
          ButtonLook{.box = theme::kGreenButton, .icon = "icons/edit"})),
      playerNameInputFiled(addNameField(identity)),
      facebookButton(addLoginButton(
          identity, "FBLogin", {.box = theme::kBlueButton, .label = "SOCIAL LOGIN", .icon = "icons/social"})),
      guestButton(addLoginButton(identity, "FB_Logout",
                                 {.box = theme::kRedButton, .label = "LOG OUT", .icon = "icons/logout"})),
      levelCard(addCard(frame.content(), 0, 124)),
      xpBarStatusImage(
          levelCard.add<ProgressBar>(fromLeft("xpBarStatusImage", {136, 16}, {596, 32}), theme::kSky)),
      playerXPLevel(addLevelStar(levelCard, fromLeft("playerXPLevel", {20, -5}, {104, 104}))),
      playerCurrentXPS(levelCard.add<Text>(fromLeft("playerCurrentXPS", {400, -24}, {326, 36}), "",
                                           theme::kNumber.sized(28).aligned(Align::Right))),
      teamCard(addCard(frame.content(), 138, 124)),
      countryImage(teamCard.add<Image>(fromLeft("countryImage", {kMargin, -4}, kFlagSize))),
      cityImage(teamCard.add<Image>(fromLeft("cityImage", {kMargin + kFlagPitch, -4}, kFlagSize))),
      sideName(
          teamCard.add<Text>(fromLeft("sideName", {}, {256, 60}), "", theme::kHeading.aligned(Align::Left))),
      countryButton(teamCard.add<Button>(fromLeft("OpenCountry_n_City_Panel", {542, -4}, {190, 68}),
                                         ButtonLook{.box = theme::kGreenButton, .label = "CHANGE"})),
      careerCard(addCard(frame.content(), 276, 260)),
      totalMultiplayerWins(addCareerRow(careerCard, careerRow("totalMultiplayerWins", 0), "icons/versus")),
      totalChallengesCleared(
          addCareerRow(careerCard, careerRow("totalChallengesCleared", 1), "icons/trophy")),
      totalMultiplayerPlayed(
          addCareerRow(careerCard, careerRow("totalMultiplayerPlayed", 2), "icons/target")) {
    // Left unnamed and not kept as a member, since the text is fixed.
    levelCard.add<Text>(fromLeft({}, {140, -24}, {200, 36}), "LEVEL",
                        theme::kHeading.sized(28).aligned(Align::Left));
}

void ProfileView::showTeam(int country, int city) {
    // Only -1 hides the city flag; the name is checked separately in nameOfSide().
    const bool hasCity = city != kNoTeam;
    countryImage.setPicture(countryFlag(country));
    cityImage.setPicture(cityFlag(city));
    cityImage.setActive(hasCity);
    sideName.setText(nameOfSide(country, city));
    // The name follows the last visible flag: x is 28 + 8 + 120 = 156 with one flag and 276 with
    // two. In the second case its 256 width ends at 532, just short of the CHANGE button at 542.
    sideName.setPosition({kMargin + 8 + kFlagPitch * (hasCity ? 2.f : 1.f), -4});
}

}  // namespace tallowby
