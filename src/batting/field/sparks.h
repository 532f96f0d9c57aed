#pragma once

#include "engine/color.h"
#include "engine/node.h"

/// Short effects at a world point of the field. Each removes itself.
namespace tallowby::sparks {

void dust(Node& field, Vec2 world);
void impact(Node& field, Vec2 world, Color color);
void stars(Node& field, Vec2 world, Color color, int count);

}  // namespace tallowby::sparks
