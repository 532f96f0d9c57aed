#pragma once

#include <cstdint>
#include <string>

namespace tallowby {

inline constexpr std::int64_t MILLIES_IN_SEC = 1000;
inline constexpr std::int64_t MILLIES_IN_MIN = 60 * MILLIES_IN_SEC;
inline constexpr std::int64_t MILLIES_IN_HOUR = 60 * MILLIES_IN_MIN;
inline constexpr std::int64_t MILLIES_IN_DAY = 24 * MILLIES_IN_HOUR;

/// Pads with "0" to two characters.
std::string getconvertToTwo(std::string text);

/// The time left of a period, whose length chooses the form: "00:SS" below a minute, "MM:SS" up to
/// an hour, and above that "HH:MM:SS", or "N days" from a day left. Time overdue reads as none.
std::string durationText(std::int64_t remainingMillis, std::int64_t periodMillis);

}  // namespace tallowby
