#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

/// Keeps keys in the order they were added. Only sources include <nlohmann/json.hpp>: it is slow.
using Json = nlohmann::ordered_json;

/// The one way to parse text from outside. Bounded in size and depth; throws on any bad text.
Json parseJson(std::string_view text);

/// Compact text. Invalid UTF-8 is replaced instead of throwing.
std::string jsonText(const Json& value);

}  // namespace tallowby
