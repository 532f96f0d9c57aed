#pragma once

#include "engine/geometry.h"

namespace tallowby {

class Node;

/// The frontmost node that would take a press at that point of the canvas; null over the bare scene.
Node* nodeUnder(Vec2 position);

}  // namespace tallowby
