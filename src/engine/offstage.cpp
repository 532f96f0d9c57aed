#include "engine/offstage.h"

#include "engine/app.h"

namespace tallowby {

Offstage::Offstage() : root_(std::make_unique<Node>(Place{})) {
    SceneTree::openOffstage(*root_);
}

// The nodes go first, as their bodies belong to the world.
Offstage::~Offstage() {
    const Use use(*this);
    root_.reset();
}

void Offstage::step() {
    const Use use(*this);
    SceneTree::announceOffstage(*root_, SceneTree::Moment::PhysicsStep);
    world_.step();
    SceneTree::announceOffstage(*root_, SceneTree::Moment::PhysicsStepDone);
}

Offstage::Use::Use(Offstage& stage) : previous_(std::exchange(app().offstageWorld_, &stage.world_)) {}

Offstage::Use::~Use() {
    app().offstageWorld_ = previous_;
}

}  // namespace tallowby
