#pragma once

#include <cstddef>

namespace tallowby {

/// The longest name a player can have, in characters of any script. The game lets no longer one be
/// typed, and the backend refuses one. Even at four bytes a character it stays far below the
/// backend's bound on a text.
inline constexpr std::size_t kMaxPlayerNameLength = 32;

}  // namespace tallowby
