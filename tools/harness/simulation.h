#pragma once

#include <functional>
#include <vector>

#include "platform/manual_clock.h"

namespace tallowby {

class HeadlessGame;

/// Simulated time, and the games that run on it. Each has its frames when its own rate says, so
/// waiting on one game moves them all.
class Simulation {
public:
    explicit Simulation(std::int64_t utcMillis = ManualClock::kDefaultUtcMillis) : clock_(utcMillis) {}

    /// Advancing it directly is time that passes with no frame, as in a stall.
    ManualClock& clock() { return clock_; }

    void wait(double seconds);
    /// Asks after every frame. False when that much time has passed in vain.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limitSeconds);

    /// The real time that a request in flight may take, once, before frames go on without it.
    double patience() const { return patienceSeconds_; }
    void setPatience(double seconds) { patienceSeconds_ = seconds; }

private:
    friend class HeadlessGame;

    /// Runs the earliest frame due by then. With none, moves the clock there and gives false.
    bool stepTowards(double moment);
    void advanceTo(double moment);

    ManualClock clock_;
    std::vector<HeadlessGame*> games_;
    double patienceSeconds_ = 5;
};

}  // namespace tallowby
