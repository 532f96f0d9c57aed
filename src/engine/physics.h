#pragma once

#include <memory>
#include <vector>

#include "engine/world.h"

class b2Body;

namespace tallowby {

class Body;

/// One scene's Box2D world, stepped at 50 Hz by the app.
class PhysicsWorld {
public:
    static constexpr float kGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld();

    /// Moves the bodies, then reports the contacts that began.
    void step();
    /// A held world stands still: no body moves and no contact begins, and each keeps its speed.
    void hold(bool held) { held_ = held; }
    bool isHeld() const { return held_; }

private:
    friend class Body;
    struct State;
    std::unique_ptr<State> state_;
    bool held_ = false;
};

struct BodyShape {
    enum class Kind {
        /// Stays put, unless moved by hand.
        Fixed,
        /// Moved by hand each step, and still meets fixed triggers.
        Steered,
        /// Moved by gravity and forces.
        Free,
    };

    Kind kind = Kind::Fixed;
    /// A circle when above 0, else a box of `size`. In world units.
    float radius = 0;
    Vec2 size{};
    /// From the body's origin to the shape's centre.
    Vec2 offset{};
    /// A trigger reports contacts and stops nothing.
    bool trigger = false;
    float mass = 1;
};

/// Gives a world node a collider, which is in play while the node is shown. A free body carries its
/// node along; for the others the node leads.
class Body : public Behaviour {
public:
    /// Attach it to a WorldNode.
    Body(Node& node, const BodyShape& shape);
    ~Body() override;

    /// Acts during the next step.
    void addForce(Vec2 force);
    /// Degrees anticlockwise, as the world counts them.
    void setAngle(float degrees);
    void setColliderEnabled(bool enabled) { colliderEnabled_ = enabled; }
    void ignoreCollisionsWith(Body& other);

    /// This body has begun to overlap the other, and one of the two is a trigger. Both are told,
    /// whatever the first one told does about it.
    Event<Body&> triggerEntered;

private:
    friend class PhysicsWorld;

    bool inPlay() const { return colliderEnabled_ && isShown(); }
    bool ignores(const Body& other) const;
    void beforeStep();
    void afterStep();

    WorldNode& worldNode_;
    PhysicsWorld& world_;
    BodyShape::Kind kind_;
    b2Body* body_;
    float radians_ = 0;
    bool colliderEnabled_ = true;
    std::vector<Ref<Body>> ignored_;
};

}  // namespace tallowby
