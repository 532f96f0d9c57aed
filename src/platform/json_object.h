#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallowby {

class JsonArray;
class JsonObject;
class JsonReader;

/// Anything that can be written as JSON. It converts implicitly, so callers never name it.
class JsonValue {
public:
    template <std::integral Integer>
    JsonValue(Integer value) : text_(std::to_string(value)) {}
    JsonValue(bool value) : text_(value ? "true" : "false") {}
    /// The fewest digits that read back as the same value, so 0.1f is 0.1. Not finite: null.
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string_view value);
    JsonValue(const std::string& value) : JsonValue(std::string_view(value)) {}
    JsonValue(const char* value) : JsonValue(std::string_view(value)) {}
    JsonValue(const JsonObject& value);
    JsonValue(const JsonArray& value);
    JsonValue(const JsonReader& value);

    static JsonValue rounded(double value, int decimals);
    /// "{}", for the formats in which an object without fields is not null.
    static JsonValue emptyObject();

    const std::string& text() const { return text_; }

private:
    JsonValue() = default;

    std::string text_;
};

/// Builds a compact object whose fields keep the order in which they were added.
class JsonObject {
public:
    /// A key added again keeps its place and takes the new value.
    JsonObject& add(std::string_view key, const JsonValue& value);

    bool empty() const { return fields_.empty(); }
    /// "null" when no field was added.
    std::string text() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

class JsonArray {
public:
    JsonArray& add(const JsonValue& value);

    std::string text() const { return '[' + items_ + ']'; }

private:
    std::string items_;
};

}  // namespace tallowby
