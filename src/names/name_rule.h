#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallowby {

/// The longest name a player can have, in code points of any script. The game cuts a longer one,
/// and the backend refuses one. Even at four bytes a code point it stays far below the backend's
/// bound on a text.
inline constexpr std::size_t kMaxPlayerNameLength = 32;

/// How much a name field holds while it is typed in: room for blanks at either end and for what
/// normalising folds together, since the name is cut to its length only once it is trimmed.
inline constexpr std::size_t kMaxTypedNameLength = 2 * kMaxPlayerNameLength;

/// The name of a player who has not given one.
inline constexpr std::string_view kDefaultPlayerName = "Guest";

/// What a name from anywhere becomes, whether typed, sent by the backend, read from the save or
/// received from an opponent. It follows the profile that the internet's standards set for
/// nicknames: normalised to NFKC (so full-width letters are plain ones, and a ligature is the
/// letters it stands for), every other space a plain one, blanks trimmed from either end and runs
/// of them made one, and nothing that may disguise a name or show nothing of it: no control or
/// format characters, no direction overrides or marks, no unassigned code points, noncharacters,
/// private use, tag characters or old jamo. Unlike that profile it keeps the joiners and selectors
/// that emoji sequences and the Indic and Arabic scripts need where they join something. Then it is
/// cut after the last whole character a reader sees that ends within the limit. Empty when nothing
/// of it would show, which every door refuses as it refuses a blank name. Taking it twice changes
/// nothing more.
std::string playerNameFrom(std::string_view given);

/// Whether the name is one that the rule keeps as it stands: what the backend stores, and what a
/// player takes from the backend.
bool isPlayerName(std::string_view name);

/// The first character of the name that draws something, with all its marks and joined parts, or
/// nothing when none does.
std::string firstShownCharacter(std::string_view name);

}  // namespace tallowby
