#pragma once

#include "player/record/game_fields.h"

namespace tallowby {

/// The save file's content: the fields as a binary record of the type "Game".
std::string encodeSave(const GameFields& fields);
/// Throws std::runtime_error on anything that encodeSave cannot have written.
GameFields decodeSave(std::string_view bytes);

}  // namespace tallowby
