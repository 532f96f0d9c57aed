#pragma once

#include "engine/node.h"

namespace tallowby {

/// The field's coordinates: world units with y upwards, the origin at this node's pivot. Its
/// children are sized in canvas units like any node; toLocal converts a world point for them.
class WorldSpace : public Node {
public:
    /// The reference canvas is ten world units high.
    static constexpr float kUnit = 72;

    using Node::Node;

    static constexpr Vec2 toLocal(Vec2 world) { return {world.x * kUnit, -world.y * kUnit}; }
    static constexpr Vec2 toWorld(Vec2 local) { return {local.x / kUnit, -local.y / kUnit}; }
};

/// A child of a WorldSpace that keeps an exact world position, and is drawn between physics steps.
class WorldNode : public Node {
public:
    enum class Smoothing {
        /// Between the last two steps: always on the path, but up to a step late.
        Behind,
        /// Carried on past the last step: on time, for what the player times a tap against.
        Ahead,
    };

    WorldNode(const Place& place, Vec2 worldPosition, Smoothing smoothing = Smoothing::Behind);

    Vec2 worldPosition() const { return world_; }
    /// Jumps there.
    void placeAt(Vec2 world);
    /// Moves there as one physics step.
    void stepTo(Vec2 world);

protected:
    Vec2 drawOffset() const override;

private:
    Vec2 world_;
    Vec2 lastStep_;
    std::uint64_t movedUntilStep_ = 0;
    Smoothing smoothing_;
};

}  // namespace tallowby
