#pragma once

#include "engine/actor.h"

namespace tallowby {

/// Marks a node as a holder of developer shortcuts; it has no behaviour of its own.
class Shortcuts : public Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace tallowby
