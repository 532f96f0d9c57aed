#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallowby {

/// The longest name a player can have, in code points of any script. The game cuts a longer one,
/// and the backend refuses one. Even at four bytes a code point it stays far below the backend's
/// bound on a text.
inline constexpr std::size_t kMaxPlayerNameLength = 32;

/// The name of a player who has not given one.
inline constexpr std::string_view kDefaultPlayerName = "Guest";

/// Whether the backend takes a name of this length.
bool withinPlayerNameLimit(std::string_view name);

/// What a name from anywhere becomes, whether typed, sent by the backend, read from the save or
/// received from an opponent: without control characters, without blanks at either end, and cut
/// after the last whole character a reader sees that ends within the limit. Empty when nothing of
/// it would show, which every door refuses as it refuses a blank name. Taking it twice changes
/// nothing more.
std::string playerNameFrom(std::string_view given);

/// The first character of the name that draws something, with all its marks and joined parts, or
/// nothing when none does.
std::string firstShownCharacter(std::string_view name);

}  // namespace tallowby
