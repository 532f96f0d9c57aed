#pragma once

#include "engine/app.h"

namespace tallowby {

/// While its node is shown, takes every press of the back key. On a persistent node it is asked
/// before anything in the scene, whether that reads the key on the physics step or on the frame.
class BackKeyTrap : public Behaviour {
public:
    BackKeyTrap(Node& node, Callback pressed) : Behaviour(node), pressed_(std::move(pressed)) {}

private:
    void onPhysicsStep() override { onFrame(); }
    void onFrame() override {
        while (isShown() && app().input().takeBackPress()) pressed_();
    }

    Callback pressed_;
};

}  // namespace tallowby
