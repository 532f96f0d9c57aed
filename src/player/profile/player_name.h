#pragma once

#include <string>
#include <string_view>

namespace tallowby {

/// What a typed or given name becomes on the profile: without control characters, without blanks
/// at either end, and cut to the longest name the backend takes, between two characters. Empty
/// when nothing of it would show, which the name entries refuse as they refuse a blank name.
std::string playerNameFrom(std::string_view typed);

}  // namespace tallowby
