/*
 * Adds and scales poses field by field, and runs a smooth curve through timed keys. The curve is
 * built from these operators, so a field missing from either one would come out as 0 in each
 * blended pose.
 */
#include "player/look/pose.h"

namespace tallowby {
namespace {

// The slope between a key's two neighbours, in units per second. At the swing's contact the bat
// turns by (-95 - 82) / (0.345 - 0.235), about -1609 degrees a second. The end keys have one
// neighbour and get zero, which is the rest at either end.
Pose velocityAt(std::span<const PoseKey> keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return {};
    const PoseKey& before = keys[index - 1];
    const PoseKey& after = keys[index + 1];
    return (after.pose - before.pose) * (1 / (after.time - before.time));
}

}  // namespace

Pose Pose::operator+(const Pose& other) const {
    return {.hips = hips + other.hips,
            .lean = lean + other.lean,
            .turn = turn + other.turn,
            .headTilt = headTilt + other.headTilt,
            .grip = grip + other.grip,
            .batAngle = batAngle + other.batAngle,
            .frontElbow = frontElbow + other.frontElbow,
            .backElbow = backElbow + other.backElbow,
            .frontFoot = frontFoot + other.frontFoot,
            .backHeel = backHeel + other.backHeel};
}

Pose Pose::operator*(float factor) const {
    return {.hips = hips * factor,
            .lean = lean * factor,
            .turn = turn * factor,
            .headTilt = headTilt * factor,
            .grip = grip * factor,
            .batAngle = batAngle * factor,
            .frontElbow = frontElbow * factor,
            .backElbow = backElbow * factor,
            .frontFoot = frontFoot * factor,
            .backHeel = backHeel * factor};
}

Pose poseAt(std::span<const PoseKey> keys, float time) {
    // `keys` must not be empty. With a single key, these two lines answer for any time.
    if (time <= keys.front().time) return keys.front().pose;
    if (time >= keys.back().time) return keys.back().pose;

    // The time now lies strictly between the first and last keys, so the search ends inside the
    // table.
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const PoseKey& from = keys[next - 1];
    const PoseKey& to = keys[next];
    // Above zero, since the search leaves `from` earlier than the time and `to` not earlier. It
    // also turns the velocities per second into change per span.
    const float span = to.time - from.time;
    // Exactly on a key t is 1, both velocity terms vanish and the key's own pose comes out.
    const float t = (time - from.time) / span;
    // Cubic Hermite. Easing each span by itself would stop the bat at every key, contact included.
    return mix(from.pose, to.pose, t * t * (3 - 2 * t)) +
           velocityAt(keys, next - 1) * (span * t * (1 - t) * (1 - t)) -
           velocityAt(keys, next) * (span * t * t * (1 - t));
}

}  // namespace tallowby
