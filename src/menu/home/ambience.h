#pragma once

#include "engine/node.h"

/// The main panel's decorations, each of which runs by itself.
namespace tallowby {

/// Cameras flashing in the stands, and a blimp above them.
void addCrowdLife(Node& stadium);
/// A pool of light that sets the batsman off from the crowd. `feet` is where he stands.
void addLimelight(Node& feet);
/// A star that runs round the button's edge.
void addTravellingStar(Node& button);

}  // namespace tallowby
