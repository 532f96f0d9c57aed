/*
 * Lays out the team popup and previews the side on which the chooser stands. The members are built
 * in the order the struct declares them, and the popup has to come first because the rest are
 * added to its body. The chooser is given height 0, as it sets its own.
 */
#include "engine/tweens.h"
#include "player/displays/profile_widgets.h"
#include "player/panels/country_city_panel.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

constexpr Vec2 kFlagAt{-222, -50};

Image& addShiningFlag(Node& body) {
    // The 330 square burst shares its centre with the 222 by 148 flag, so its rays reach past all
    // four edges.
    addSunburst(body, {.at = kFlagAt, .size = {330, 330}}, theme::kSky.withAlpha(0.6f));
    return body.add<Image>({.name = "teamFlag", .at = kFlagAt, .size = {222, 148}});
}

}  // namespace

CountryCityView::CountryCityView(Node& parent)
    : Country_n_CityPanel(parent.add<Popup>(
          wholeParent("Country_n_CityPanel", true),
          PopupLook{.size = {820, 470}, .title = "YOUR TEAM", .closeButton = "CloseCountry_n_City_Panel"})),
      teamFlag(addShiningFlag(Country_n_CityPanel.body())),
      teamName(Country_n_CityPanel.body().add<Text>(
          {.name = "teamName", .at = kFlagAt + Vec2{0, 108}, .size = {300, 44}}, "", theme::kHeading)),
      chooser(Country_n_CityPanel.body().add<CountryCityChooser>({.at = {160, -36}, .size = {400, 0}})),
      okButton(Country_n_CityPanel.body().add<Button>(
          {.name = "Button_Ok_Country_n_City_Panel", .at = {0, 156}, .size = {260, 80}},
          ButtonLook{.box = theme::kGoldButton, .label = "OK"})) {}

void CountryCityView::preview() {
    // A city takes precedence over its country; kNoTeam means that no city is on offer, and the
    // country is shown instead.
    const int city = chooser.selectedCity();
    const TeamName& team = city == kNoTeam ? countryTeam(chooser.selectedCountry()) : cityTeam(city);
    teamFlag.setPicture(team.flag);
    teamName.setText(team.FullName);
    tweens::popIn(teamFlag);
}

}  // namespace tallowby
