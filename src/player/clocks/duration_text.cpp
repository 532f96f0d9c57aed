/*
 * Turns a number of milliseconds into countdown text, with the period choosing the fields and each
 * field cut to whole units.
 */
#include "player/clocks/duration_text.h"

#include <algorithm>

namespace tallowby {

std::string getconvertToTwo(std::string text) {
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

std::string durationText(std::int64_t remainingMillis, std::int64_t periodMillis) {
    const std::int64_t left = std::max<std::int64_t>(remainingMillis, 0);
    const auto two = [](std::int64_t number) { return getconvertToTwo(std::to_string(number)); };

    // With a three-hour period, 5,025,000 ms left is 5,025 s and reads "01:23:45". The divisions
    // drop fractions, so 59,999 ms shows 59 seconds.
    const std::string seconds = two(left / MILLIES_IN_SEC % 60);
    if (periodMillis < MILLIES_IN_MIN) return "00:" + seconds;
    const std::string minutes = two(left / MILLIES_IN_MIN % 60) + ':' + seconds;
    if (periodMillis <= MILLIES_IN_HOUR) return minutes;
    if (left < MILLIES_IN_DAY) return two(left / MILLIES_IN_HOUR) + ':' + minutes;
    const std::int64_t days = left / MILLIES_IN_DAY;
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

}  // namespace tallowby
