#pragma once

#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// Whether the aspect ratio, written with two decimals, reads 1.33.
bool isFourByThree(float aspect);

/// Makes the canvas match the width of a 4:3 screen, and leaves any other alone.
void applyFourByThreeRule();

class CheckAspectRatio : public Behaviour, public Singleton<CheckAspectRatio> {
public:
    using Behaviour::Behaviour;

    void ChangeAspectRatio() { applyFourByThreeRule(); }
};

}  // namespace tallowby
