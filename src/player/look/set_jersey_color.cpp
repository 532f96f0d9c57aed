/*
 * Fetches the profile's country a frame after the node is shown or a country is selected, and
 * dresses the figure to match.
 */
#include "player/look/set_jersey_color.h"

#include "contracts/game_events.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {

SetJerseyColor::SetJerseyColor(Node& node, BatsmanFigure& figure) : Behaviour(node), figure_(figure) {
    listenWhileShown(GameEvents::instance().OnCountrySelected, [this] { OnCountrySelected(); });
}

void SetJerseyColor::OnCountrySelected() {
    start(applyNextFrame());
}

Task SetJerseyColor::applyNextFrame() {
    co_await nextFrame();
    SetData();
}

void SetJerseyColor::SetData() {
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    profile.storeCountryCode();

    const int country = profile.PlayerSelectedCountry();
    // An index that is no country's still gives a full look: default colours and skin group 2.
    const BatsmanLook look = inTeamKit({.skinGroup = skinGroupOf(country)}, true, country);
    // Figures built later copy this; the present one has its copy already and needs setKit.
    profileLook() = look;
    figure_.setKit(look.primary, look.secondary, look.skinGroup);
}

}  // namespace tallowby
