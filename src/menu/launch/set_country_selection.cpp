#include "menu/launch/set_country_selection.h"

#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

constexpr double kMarkDelay = 0.1;

}  // namespace

SetCountrySelection::SetCountrySelection(Node& node, std::vector<Choice> countries)
    : Behaviour(node), countries_(std::move(countries)) {
    // A player who is quicker than that keeps the mark on what he picked.
    for (const Choice& country : countries_) listen(country.button->clicked, [this] { marking_.cancel(); });
}

void SetCountrySelection::onShow() {
    marking_.replace(after(kMarkDelay, [this] { markOwnCountry(); }));
}

void SetCountrySelection::markOwnCountry() const {
    if (!countries_.at(0).button->isShown()) return;
    markChosen(countries_, countryTeam(PlayerProfileManager::instance().PlayerSelectedCountry()).id);
}

}  // namespace tallowby
