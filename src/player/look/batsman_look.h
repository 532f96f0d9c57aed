#pragma once

#include "engine/color.h"

namespace tallowby {

/// Shirt, trousers and helmet are in the primary colour, trimmed in the secondary.
struct BatsmanLook {
    Color primary = rgb(0x1f7ae0);
    Color secondary = rgb(0xffffff);
    int skinGroup = 0;

    bool operator==(const BatsmanLook&) const = default;
};

/// 0, 1 or 2; an index that is no country's gives 2.
int skinGroupOf(int country);

/// `look` in a team's colours; an index outside the list gives the default colours.
BatsmanLook inTeamKit(BatsmanLook look, bool isCountry, int team);

/// The look of the player's own country, which every batsman starts in, in any scene.
BatsmanLook& profileLook();

/// The names and special values of the batsman's animator parameters.
namespace batsman {
inline constexpr const char* kHitBall = "hitBall";
inline constexpr const char* kNormal = "normal";
inline constexpr const char* kSelectTeam = "SelectTeam";
inline constexpr const char* kSelectStateTeam = "SelectStateTeam";
inline constexpr const char* kWhiteKit = "White";
inline constexpr const char* kRedKit = "Red";
/// "SelectTeam" while a city bats, and "SelectStateTeam" while a country does.
inline constexpr int kNoCountry = 10;
inline constexpr int kNoCity = 25;
}  // namespace batsman

}  // namespace tallowby
