#pragma once

#include <string>
#include <vector>

#include "player/record/game_fields.h"

namespace tallowby {

/// The save file's content: the fields as a binary record of the type "Game".
std::string encodeSave(const GameFields& fields);
/// Throws std::runtime_error on anything that encodeSave cannot have written.
GameFields decodeSave(std::string_view bytes);

/// What is left of a save file, damaged or not.
struct SaveReading {
    /// A field that could not be read has a new player's value.
    GameFields fields;
    /// The names of those fields.
    std::vector<std::string> unreadable;
    /// The record's layout and checksum hold, so each field that was read is what the game wrote.
    bool intact = false;

    bool whole() const { return intact && unreadable.empty(); }
};

SaveReading readSave(std::string_view bytes);

/// Whether the named integer field may hold the value: the game never writes one that does not.
bool makesSense(std::string_view name, int value);

/// Takes the named field of `from` into `to`.
void takeField(GameFields& to, const GameFields& from, std::string_view name);

}  // namespace tallowby
