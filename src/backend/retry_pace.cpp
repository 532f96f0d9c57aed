/*
 * Schedules one repeat at a time and doubles the wait after each, so kStanding waits 1, 2, 4, 8,
 * 16, 16 seconds.
 */
#include "backend/retry_pace.h"

#include <algorithm>

namespace tallowby {

void RetryPace::retry(Callback again) {
    if (!waiting()) retryAnew(std::move(again));
}

void RetryPace::retryAnew(Callback again) {
    const double wait = std::exchange(wait_, std::min(wait_ * 2, pace_.longestSeconds));
    pending_.replace(after(wait, std::move(again)));
}

void RetryPace::reset() {
    pending_.cancel();
    wait_ = pace_.firstSeconds;
}

}  // namespace tallowby
