#pragma once

#include "engine/owner.h"

namespace tallowby {

/// How long to wait before asking the backend again for what it has not yet given or taken: the
/// first wait, then twice as long after each miss in a row, up to the longest.
struct Pace {
    double firstSeconds;
    double longestSeconds;
};

/// Every repeat of the backend client keeps one of these, so that none of them can flood the
/// backend and each comes back within its longest wait once the backend does.
namespace pace {
/// What stands to be sent: soon after a short drop, and at most a few times a minute while the
/// backend stays away.
inline constexpr Pace kStanding{1, 16};
/// The server's time: about four seconds after each failure, for as long as it fails.
inline constexpr Pace kServerTime{4, 4};
/// A room that the backend refuses: seen within a few seconds once it comes.
inline constexpr Pace kRefusedRoom{0.5, 4};
/// Today's board after a Challenge: every ten seconds until it arrives.
inline constexpr Pace kBoard{10, 10};
}  // namespace pace

/// One repeat on its pace. There is at most one call waiting, and it ends with the pace's owner.
class RetryPace : private Owner {
public:
    explicit RetryPace(Pace pace) : pace_(pace), wait_(pace.firstSeconds) {}

    /// Calls `again` after the present wait, unless a call is waiting already, and lengthens the
    /// wait for the time after.
    void retry(Callback again);
    /// The same, replacing a call that waits.
    void retryAnew(Callback again);
    /// The backend has answered: nothing waits any more, and the next miss waits the first wait.
    void reset();
    bool waiting() const { return pending_.active(); }

private:
    Pace pace_;
    double wait_;
    JobHandle pending_;
};

}  // namespace tallowby
