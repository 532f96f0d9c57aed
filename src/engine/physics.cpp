/*
 * Couples world nodes to Box2D bodies. In a step, every Body first copies its node's place and
 * collider state into Box2D, then the world advances, and free bodies carry their new place back
 * to their nodes. Contacts noted during the advance are raised last, when the world is no longer
 * locked. Box2D leads back to a Body through the pointer in its user data, so a Body must stay at
 * one address.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include "engine/app.h"

namespace tallowby {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

Body& bodyOf(b2Fixture* fixture) {
    return *reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

void addFixture(b2Body& body, const BodyShape& shape) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    fixture.isSensor = shape.trigger;
    if (shape.radius > 0) {
        circle.m_radius = shape.radius;
        circle.m_p = toBox2d(shape.offset);
        fixture.shape = &circle;
    } else {
        box.SetAsBox(shape.size.x / 2, shape.size.y / 2, toBox2d(shape.offset), 0);
        fixture.shape = &box;
    }
    body.CreateFixture(&fixture);
    const b2MassData mass{shape.mass, {0, 0}, 0};
    // The fixture has no density, so the mass comes from here alone. Its centre is the body's
    // origin whatever the shape's offset, and an inertia of 0 suffices because rotation is fixed.
    body.SetMassData(&mass);
}

}  // namespace

struct PhysicsWorld::State final : b2ContactListener, b2ContactFilter {
    // Box2D is locked while it reports, so contacts are only noted here.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) entered.emplace_back(&bodyOf(a), &bodyOf(b));
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Body& first = bodyOf(a);
        const Body& second = bodyOf(b);
        // One side's wish is enough to part the pair. The base check honours the mask that
        // beforeStep() clears.
        return b2ContactFilter::ShouldCollide(a, b) && !first.ignores(second) && !second.ignores(first);
    }

    b2World world{{0, kGravity}};
    std::vector<Body*> bodies;
    std::vector<std::pair<Body*, Body*>> entered;
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {
    state_->world.SetContactListener(state_.get());
    state_->world.SetContactFilter(state_.get());
    // SetTransform() does not wake a body, so a sleeping one moved onto a trigger by its node
    // could miss the contact.
    state_->world.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() {
    if (held_) return;
    for (Body* body : state_->bodies) body->beforeStep();
    state_->world.Step(static_cast<float>(FrameTime::kPhysicsStep), kVelocityIterations, kPositionIterations);
    for (Body* body : state_->bodies) body->afterStep();

    // Bodies are freed only at the end of the frame, so these pointers outlast the handlers.
    for (const auto& contact : std::exchange(state_->entered, {})) {
        // An earlier handler in this loop may have hidden or disabled either body.
        if (!contact.first->inPlay() || !contact.second->inPlay()) continue;
        app().attempt([&] { contact.first->triggerEntered.raise(*contact.second); });
        app().attempt([&] { contact.second->triggerEntered.raise(*contact.first); });
    }
}

Body::Body(Node& node, const BodyShape& shape)
    : Behaviour(node),
      worldNode_(dynamic_cast<WorldNode&>(node)),
      world_(app().physics()),
      kind_(shape.kind) {
    b2BodyDef definition;
    // Box2D pairs no two bodies that are both undynamic, so a steered one is dynamic but weightless.
    definition.type = kind_ == BodyShape::Kind::Fixed ? b2_staticBody : b2_dynamicBody;
    definition.gravityScale = kind_ == BodyShape::Kind::Free ? 1 : 0;
    definition.position = toBox2d(worldNode_.worldPosition());
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_.state_->world.CreateBody(&definition);
    addFixture(*body_, shape);
    world_.state_->bodies.push_back(this);
}

Body::~Body() {
    std::erase(world_.state_->bodies, this);
    world_.state_->world.DestroyBody(body_);
}

void Body::addForce(Vec2 force) {
    body_->ApplyForceToCenter(toBox2d(force), true);
}

void Body::setAngle(float degrees) {
    radians_ = toRadians(degrees);
}

void Body::ignoreCollisionsWith(Body& other) {
    ignored_.emplace_back(other);
    // Box2D asks the filter only about pairs that are new or flagged, so a contact that already
    // exists has to be flagged.
    body_->GetFixtureList()->Refilter();
}

bool Body::ignores(const Body& other) const {
    // The Ref of a destroyed body reads as null, so a new body at the same address is not ignored
    // by mistake.
    return std::any_of(ignored_.begin(), ignored_.end(),
                       [&](const auto& ref) { return ref.get() == &other; });
}

void Body::beforeStep() {
    // A free body flies on without its collider, so contacts are switched off and not the body.
    b2Fixture& fixture = *body_->GetFixtureList();
    b2Filter filter = fixture.GetFilterData();
    if ((filter.maskBits != 0) != inPlay()) {
        filter.maskBits = inPlay() ? 0xffff : 0;
        fixture.SetFilterData(filter);
    }
    const b2Vec2 position = toBox2d(worldNode_.worldPosition());
    // SetTransform() leaves the velocity alone, so a free body whose node was moved by hand flies
    // on from there.
    if (position != body_->GetPosition() || radians_ != body_->GetAngle())
        body_->SetTransform(position, radians_);
}

void Body::afterStep() {
    // What Box2D does to a steered body's position is dropped: beforeStep() puts the node's place
    // over it.
    if (kind_ == BodyShape::Kind::Free) worldNode_.stepTo({body_->GetPosition().x, body_->GetPosition().y});
}

}  // namespace tallowby
