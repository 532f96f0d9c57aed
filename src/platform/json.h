#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

/// Keeps keys in the order they were added. Only sources include <nlohmann/json.hpp>: it is slow.
using Json = nlohmann::ordered_json;

/// The one way to parse text from outside. Bounded in size and depth; throws on any bad text, and on
/// anything but white space after the document.
Json parseJson(std::string_view text);

/// What parsing took, in steps that do not depend on the machine: keys looked up among an object's
/// members, by comparison or through its index.
struct JsonCost {
    std::size_t keysCompared = 0;
};
Json parseJson(std::string_view text, JsonCost& cost);

/// Compact text. Invalid UTF-8 is replaced instead of throwing.
std::string jsonText(const Json& value);

}  // namespace tallowby
