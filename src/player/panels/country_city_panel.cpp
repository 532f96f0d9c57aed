/*
 * Runs the popup for changing country and city, from loading the saved side to storing the new
 * one. While it is open, changes in the chooser only refresh the preview. OK copies the choice to
 * the profile and the game properties, then queues the profile request and announces the new
 * country; closing skips all of that.
 */
#include "player/panels/country_city_panel.h"

#include "contracts/game_events.h"
#include "contracts/game_properties.h"
#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "player/profile/ip_tracker.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {

CountryCityPanel::CountryCityPanel(Node& parent) : Behaviour(parent), view_(parent) {
    listen(view_.chooser.changed, [this] { view_.preview(); });
    listen(view_.okButton.clicked, [this] { Button_Ok_Country_n_City_Panel(); });
    listen(view_.Country_n_CityPanel.closeButton().clicked, [this] {
        playClick();
        panel().hide();
    });
}

void CountryCityPanel::OpenCountry_n_City_Panel() {
    IntialValueCountryCityPanel();
    panel().show();
}

void CountryCityPanel::IntialValueCountryCityPanel() {
    PlayerProfileManager& profile = PlayerProfileManager::instance();
    // The daily lookup may have moved the code, and opening a panel must not change the player's side.
    profile.storeCountryCode();
    // The country shown comes from the stored code, turned back into an index, while the city
    // comes from the profile as it stands.
    profile.setPlayerSelectedCountry(GetCountryCodeId(GameProperties::sCountryCode()));
    view_.chooser.setChoice(profile.PlayerSelectedCountry(), profile.PlayerSelectedCity());
    // setChoice() raises no event, so the preview has to be refreshed by hand.
    view_.preview();
}

void CountryCityPanel::Button_Ok_Country_n_City_Panel() {
    playClick();
    // The choice is stored before the request is added and the event goes out, so both follow the
    // new values.
    SelectValueCountryCityPanel();
    panel().hide();
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FLAG);
    GameEvents::CountrySelected();
}

void CountryCityPanel::SelectValueCountryCityPanel() {
    PlayerProfileManager& profile = PlayerProfileManager::instance();
    profile.setPlayerSelectedCountry(view_.chooser.selectedCountry());
    // This is -1 when the country has no cities, which clears an earlier city.
    profile.setPlayerSelectedCity(view_.chooser.selectedCity());

    const std::string_view code = countryCodeOf(profile.PlayerSelectedCountry());
    // With the flag at 1, CIPTracker::adopt() no longer replaces the player's code with the
    // looked-up one.
    GameProperties::setCoutryCodeEdited(1);
    GameProperties::setSCountryCode(code);
    CIPTracker::instance().SetCountryCode(code);
}

}  // namespace tallowby
