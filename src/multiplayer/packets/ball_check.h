#pragma once

#include <optional>
#include <string_view>

namespace tallowby {

struct GameData;

/// Nothing for a ball that a fair game could have sent; else what is wrong with it.
std::optional<std::string_view> whyNotReplayable(const GameData& ball);

}  // namespace tallowby
