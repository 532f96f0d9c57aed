#pragma once

#include "player/look/pose.h"

namespace tallowby {

/// The height of the standing figure in rig units, which are also the units of his pictures.
inline constexpr float kRigHeight = 245;

/// Where one part is drawn. Unturned, a part hangs down from its joint.
struct Bone {
    Vec2 joint{};
    float degrees = 0;
    /// Below 1 for a limb that points partly at the viewer.
    float stretch = 1;

    /// From the part's own space into the figure's.
    Affine transform() const { return Affine::from(joint, degrees, {1, stretch}); }
};

struct Limb {
    Bone upper{};
    Bone lower{};
};

/// "Front" is the side nearer the bowler.
struct Skeleton {
    /// The length of each half of a limb.
    static constexpr float kArmBone = 36;
    static constexpr float kLegBone = 46;

    Bone torso{};
    Bone head{};
    Bone bat{};
    Bone frontFoot{};
    Bone backFoot{};
    Limb frontArm{};
    Limb backArm{};
    Limb frontLeg{};
    Limb backLeg{};
};

/// Bends the limbs so that both hands hold the handle and both legs end in their shoes.
Skeleton solveSkeleton(const Pose& pose);

}  // namespace tallowby
