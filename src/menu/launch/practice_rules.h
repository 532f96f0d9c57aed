#pragma once

#include <array>

namespace tallowby {

inline constexpr int kBallsPerOver = 6;
/// By overs button.
inline constexpr std::array kPracticeOvers{1, 2, 3, 4, 5, 10};
/// "TeamSelect" holds a country's index, or a city's plus this.
inline constexpr int kFirstCityValue = 10;

}  // namespace tallowby
