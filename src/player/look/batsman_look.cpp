#include "player/look/batsman_look.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "platform/json.h"

namespace tallowby {

int skinGroupOf(int country) {
    //                          IN PK AU BD NZ GB ZA LK WI AF
    constexpr std::array kGroups{0, 0, 1, 0, 1, 1, 2, 0, 2, 0};
    constexpr int kElsewhere = 2;
    return country >= 0 && country < std::ssize(kGroups) ? kGroups[static_cast<std::size_t>(country)]
                                                         : kElsewhere;
}

BatsmanLook inTeamKit(BatsmanLook look, bool isCountry, int team) {
    const Json teams =
        parseJson(platform().assets().read("data/teams.json")).at(isCountry ? "countries" : "cities");
    if (team < 0 || team >= std::ssize(teams)) return {.skinGroup = look.skinGroup};
    const auto color = [&](const char* key) {
        const std::string text = teams.at(static_cast<std::size_t>(team)).at("kit").at(key);
        return rgb(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
    };
    return {color("primary"), color("secondary"), look.skinGroup};
}

BatsmanLook& profileLook() {
    return runWide<BatsmanLook>();
}

}  // namespace tallowby
