#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace tallowby {

/// One value of a parsed document, which it keeps alive. All JSON from outside is read through it.
///
/// Peers are loose about types, so a scalar is read by way of its text: 7 and "7" are both the
/// integer 7 and the text "7". A missing key, a null or a value that does not parse throws
/// std::runtime_error, naming the key.
class JsonReader {
public:
    static JsonReader parse(std::string_view text);

    JsonReader operator[](std::string_view key) const;
    /// Nothing when the key is missing or null, or this is no object.
    std::optional<JsonReader> find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }

    /// A list is an array, or an object whose members count by position whatever their keys.
    std::size_t size() const;
    JsonReader at(std::size_t position) const;
    std::vector<JsonReader> items() const;
    std::vector<std::string> keys() const;

    int integer() const;
    std::int64_t int64() const;
    double number() const;
    /// A boolean, or "true" or "false" in any letter case.
    bool flag() const;
    std::string text() const;

    bool isNull() const;
    bool isText() const;
    bool isObject() const;
    bool isArray() const;
    /// This value written out again, compactly.
    std::string json() const;

private:
    JsonReader(std::shared_ptr<const Json> value, std::string name);

    JsonReader child(const Json& value, std::string name) const;
    [[noreturn]] void reject(std::string_view expected) const;

    std::shared_ptr<const Json> value_;
    std::string name_;
};

}  // namespace tallowby
