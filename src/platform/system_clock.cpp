/*
 * Reads the system's steady clock, wall clock and time zone afresh on each call.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace tallowby {

double SystemClock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::utcMillis() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Rounds down before 1970 too: -0.5 ms gives -1.
    return std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t SystemClock::zoneOffsetMillis() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC, so UTC+1 gives 3600 * 1000 = 3600000.
    return localtime_r(&now, &local) ? local.tm_gmtoff * 1000 : 0;
}

}  // namespace tallowby
