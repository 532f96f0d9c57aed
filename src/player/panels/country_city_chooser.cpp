/*
 * Pairs two drop-downs, where the city row shows only while the chosen country is
 * kCountryWithCities. A player's pick of a country passes through SelectCountry(), which resets
 * the city and then raises changed; a pick of a city just raises it. Callers use setChoice() to
 * set both lists silently.
 */
#include "player/panels/country_city_chooser.h"

#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

Place rowPlace(Vec2 side) {
    return {.size = {0, 94}, .anchor = side, .pivot = side, .stretch = stretch::kWidth};
}

DropDown& addList(Node& row, std::string name, std::string caption, const std::vector<TeamName>& list) {
    std::vector<DropDown::Option> options;
    // Options keep the list's order, so a position in the drop-down is also a position in the team
    // list.
    for (const TeamName& team : list) options.push_back({team.FullName, team.flag});
    row.add<Text>(
        {.size = {-12, 28}, .anchor = anchor::kTop, .pivot = anchor::kTop, .stretch = stretch::kWidth},
        std::move(caption), theme::kCaption.aligned(Align::Left));
    return row.add<DropDown>({.name = std::move(name),
                              .size = {0, 62},
                              .anchor = anchor::kBottom,
                              .pivot = anchor::kBottom,
                              .stretch = stretch::kWidth},
                             std::move(options));
}

}  // namespace

CountryCityChooser::CountryCityChooser(const Place& place)
    : Node(place),
      countryDropDown_(addList(add(rowPlace(anchor::kTop)), "countryDropDown", "COUNTRY", teams().countries)),
      cityRow_(add(rowPlace(anchor::kBottom))),
      cityDropDown_(addList(cityRow_, "cityDropDown", "CITY", teams().cities)) {
    // The height in the place is overridden: two rows of 94 in 200 leave a gap of 12.
    setSize({place.size.x, kHeight});
    listen(countryDropDown_.changed, [this](int) { SelectCountry(); });
    listen(cityDropDown_.changed, [this](int) { SelectCity(); });
}

void CountryCityChooser::setChoice(int country, int city) {
    countryDropDown_.setValue(countryTeam(country).id);
    cityDropDown_.setValue(cityTeam(city).id);
    // Tested after the country is set, since the test reads the drop-down back.
    cityRow_.setActive(selectedCountry() == kCountryWithCities);
}

int CountryCityChooser::selectedCity() const {
    // The hidden city list still holds a value, so the row's visibility decides whether it counts.
    return cityRow_.isActive() ? cityDropDown_.value() : kNoTeam;
}

void CountryCityChooser::SelectCountry() {
    // A new country starts at city 0. This runs before the event, so listeners see the city row
    // already shown or hidden.
    setChoice(selectedCountry(), 0);
    if (selectedCountry() != 0) PlayerProfileManager::instance().bCountryEdited = true;
    changed.raise();
}

}  // namespace tallowby
