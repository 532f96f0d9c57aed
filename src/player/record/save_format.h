#pragma once

#include "player/record/game_fields.h"

namespace tallowby {

/// The save file: the type's name, each field's name, type letter and value, and a CRC-32 of all
/// that. Integers are little-endian; a text is its 32-bit length and its bytes.
std::string encodeSave(const GameFields& fields);
/// Throws std::runtime_error on anything that encodeSave cannot have written.
GameFields decodeSave(std::string_view bytes);

}  // namespace tallowby
