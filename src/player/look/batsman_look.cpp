/*
 * Looks up skin groups and team colours, and gives access to the shared profile look.
 */
#include "player/look/batsman_look.h"

#include <array>

#include "engine/registry.h"
#include "player/profile/teams.h"

namespace tallowby {

int skinGroupOf(int country) {
    //                          IN PK AU BD NZ GB ZA LK WI AF
    constexpr std::array kGroups{0, 0, 1, 0, 1, 1, 2, 0, 2, 0};
    // The table ends at index 9, so kNoCountry, which is 10, lands here too.
    constexpr int kElsewhere = 2;
    return country >= 0 && country < std::ssize(kGroups) ? kGroups[static_cast<std::size_t>(country)]
                                                         : kElsewhere;
}

BatsmanLook inTeamKit(BatsmanLook look, bool isCountry, int team) {
    const std::vector<TeamName>& list = isCountry ? teams().countries : teams().cities;
    // Names the skin group alone, so both colours take the defaults of BatsmanLook.
    if (team < 0 || team >= std::ssize(list)) return {.skinGroup = look.skinGroup};
    const TeamName& side = list[static_cast<std::size_t>(team)];
    return {side.kitPrimary, side.kitSecondary, look.skinGroup};
}

BatsmanLook& profileLook() {
    return runWide<BatsmanLook>();
}

}  // namespace tallowby
