/*
 * Drives several games from one shared clock. Each step finds the game whose next frame is due
 * soonest, moves the clock to that moment and runs that one frame. Waiting repeats this until no
 * frame is due by the deadline, and then puts the clock on the deadline itself.
 */
#include "harness/simulation.h"

#include <algorithm>

#include "harness/headless_game.h"

namespace tallowby {

void Simulation::wait(double seconds) {
    const double end = clock_.steadySeconds() + seconds;
    while (stepTowards(end)) continue;
}

bool Simulation::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = clock_.steadySeconds() + limitSeconds;
    while (!condition()) {
        // Moving the clock to the deadline may have changed the answer, so the condition is asked
        // once more.
        if (!stepTowards(end)) return condition();
    }
    return true;
}

bool Simulation::stepTowards(double moment) {
    const auto next = std::ranges::min_element(games_, {}, &HeadlessGame::nextFrameAt);
    if (next == games_.end() || (*next)->nextFrameAt() > moment + FrameTime::kSlack) {
        advanceTo(moment);
        return false;
    }
    advanceTo((*next)->nextFrameAt());
    (*next)->runFrame();
    return true;
}

void Simulation::advanceTo(double moment) {
    // An overdue frame, say due at 2.0 when the clock reads 2.5, runs late and never turns time
    // back.
    clock_.advance(std::max(0.0, moment - clock_.steadySeconds()));
}

}  // namespace tallowby
