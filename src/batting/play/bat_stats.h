#pragma once

#include "batting/rules/hitting_windows.h"

namespace tallowby {

/// From the catalogue as it stands; the defaults when no bat has that id.
BatStats statsOfBat(int batId);

}  // namespace tallowby
