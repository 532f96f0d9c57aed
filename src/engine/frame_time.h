#pragma once

#include <cstdint>

namespace tallowby {

/// The time of the current frame. Game time follows the time scale; real time does not.
/// Both stand still while the app is paused.
struct FrameTime {
    std::uint64_t frame = 0;
    /// Physics steps completed.
    std::uint64_t physicsSteps = 0;
    double game = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    /// How far this frame lies between the last physics step and the next, 0 to 1.
    float stepShare = 0;

    double now(bool unscaled) const { return unscaled ? real : game; }

    /// Forgives rounding, so that sixty frames of 1/60 s reach one second.
    bool reached(double moment, bool unscaled) const { return now(unscaled) + kSlack >= moment; }

    static constexpr double kSlack = 1e-6;
    static constexpr double kPhysicsStep = 0.02;
};

/// The current app's frame time.
const FrameTime& frameTime();

}  // namespace tallowby
