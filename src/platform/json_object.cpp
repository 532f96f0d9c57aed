/*
 * Writes JSON straight to text, without building a document tree. Whatever is added first becomes
 * a JsonValue, which is finished JSON text, and objects and arrays join those texts. A nested
 * builder is therefore copied as it stands when added, and later changes to it do not reach its
 * parent.
 */
#include "platform/json_object.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json_reader.h"

namespace tallowby {

JsonValue::JsonValue(float value) : text_(std::isfinite(value) ? fmt::format("{}", value) : "null") {}
JsonValue::JsonValue(double value) : text_(std::isfinite(value) ? fmt::format("{}", value) : "null") {}
JsonValue::JsonValue(std::string_view value) : text_(jsonText(Json(value))) {}
JsonValue::JsonValue(const JsonObject& value) : text_(value.text()) {}
JsonValue::JsonValue(const JsonArray& value) : text_(value.text()) {}
JsonValue::JsonValue(const JsonReader& value) : text_(value.json()) {}

JsonValue JsonValue::rounded(double value, int decimals) {
    // 1.26 to 1 decimal is scaled to 12.6, rounded to 13 and divided back to 1.3.
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns -0 into 0.
    return std::round(value * scale) / scale + 0.0;
}

JsonValue JsonValue::emptyObject() {
    JsonValue value;
    value.text_ = "{}";
    return value;
}

JsonObject& JsonObject::add(std::string_view key, const JsonValue& value) {
    // Keys are kept quoted and escaped, so they are compared in that form and text() can write
    // them out unchanged.
    std::string quotedKey = JsonValue(key).text();
    for (auto& [existingKey, existingValue] : fields_) {
        if (existingKey != quotedKey) continue;
        existingValue = value.text();
        return *this;
    }
    fields_.emplace_back(std::move(quotedKey), value.text());
    return *this;
}

std::string JsonObject::text() const {
    if (empty()) return "null";
    std::string written;
    for (const auto& [key, value] : fields_) written += (written.empty() ? '{' : ',') + key + ':' + value;
    return written + '}';
}

JsonArray& JsonArray::add(const JsonValue& value) {
    if (!items_.empty()) items_ += ',';
    items_ += value.text();
    return *this;
}

}  // namespace tallowby
