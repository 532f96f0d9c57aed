#pragma once

#include <memory>

#include "engine/physics.h"

namespace tallowby {

/// A tree of nodes beside the scene, with a physics world of its own, that no one sees: stepped on
/// demand, it plays out within one frame what the scene will show over the next seconds. It takes no
/// frames, no input and no draws; its jobs run on the app's clock like any others.
class Offstage {
public:
    Offstage();
    ~Offstage();
    Offstage(const Offstage&) = delete;
    Offstage& operator=(const Offstage&) = delete;

    /// Builds in the root; bodies made meanwhile join this world.
    template <class Build>
    decltype(auto) build(Build&& builder) {
        const Use use(*this);
        return builder(*root_);
    }
    /// One physics step, as the scene's are: the hooks, the world, the hooks that follow.
    void step();

private:
    /// While it lives, the app's world is this one.
    class Use {
    public:
        explicit Use(Offstage& stage);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        PhysicsWorld* previous_;
    };

    PhysicsWorld world_;
    std::unique_ptr<Node> root_;
};

}  // namespace tallowby
