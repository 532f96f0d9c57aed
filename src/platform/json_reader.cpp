/*
 * Gives checked access to a parsed document, one value per reader. parse makes the reader for the
 * root, and the lookups make further ones through child, each with a name for error messages. The
 * scalar getters go through text(), which is how a number and its quoted form come to read alike.
 * A value of the wrong kind ends in reject.
 */
#include "platform/json_reader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/text.h"

namespace tallowby {

JsonReader::JsonReader(std::shared_ptr<const Json> value, std::string name)
    : value_(std::move(value)), name_(std::move(name)) {}

JsonReader JsonReader::parse(std::string_view text) {
    return {std::make_shared<const Json>(parseJson(text)), "document"};
}

JsonReader JsonReader::operator[](std::string_view key) const {
    if (!isObject()) reject(fmt::format("an object with \"{}\"", key));
    const auto member = value_->find(std::string(key));
    if (member == value_->end()) throw std::runtime_error(fmt::format("JSON \"{}\" is missing", key));
    return child(*member, std::string(key));
}

std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    // On a value that is no object, the library's find returns end(), so no check of the kind is
    // needed.
    const auto member = value_->find(std::string(key));
    if (member == value_->end() || member->is_null()) return std::nullopt;
    return child(*member, std::string(key));
}

std::size_t JsonReader::size() const {
    if (!value_->is_structured()) reject("a list");
    return value_->size();
}

JsonReader JsonReader::at(std::size_t position) const {
    if (position >= size()) reject(fmt::format("a list with an item {}", position));
    const Json& item =
        isArray() ? (*value_)[position] : value_->get_ref<const Json::object_t&>().data()[position].second;
    return child(item, fmt::format("{}[{}]", name_, position));
}

std::vector<JsonReader> JsonReader::items() const {
    std::vector<JsonReader> all;
    // size() runs even for an empty list, so a value that is no list throws here instead of giving
    // no items.
    for (std::size_t position = 0; position < size(); ++position) all.push_back(at(position));
    return all;
}

std::vector<std::string> JsonReader::keys() const {
    if (!isObject()) reject("an object");
    std::vector<std::string> all;
    for (const auto& member : value_->get_ref<const Json::object_t&>()) all.push_back(member.first);
    return all;
}

int JsonReader::integer() const {
    const std::int64_t wide = int64();
    // Checked before the cast, which would change the value: 3000000000 fits in 64 bits but is
    // rejected here.
    if (!std::in_range<int>(wide)) reject("a 32-bit integer");
    return static_cast<int>(wide);
}

std::int64_t JsonReader::int64() const {
    // The number 7.0 is written "7.0" and cut to "7". The quoted text "7.0" is not cut, as its
    // value is no float.
    std::string digits = text();
    // Some writers give every number a fraction.
    if (value_->is_number_float() && digits.ends_with(".0")) digits.resize(digits.size() - 2);
    const auto parsed = parseInt64(digits);
    if (!parsed) reject("an integer");
    return *parsed;
}

double JsonReader::number() const {
    const auto parsed = parseNumber(text());
    if (!parsed) reject("a number");
    return *parsed;
}

bool JsonReader::flag() const {
    const std::string word = lowerCase(trim(text()));
    if (word != "true" && word != "false") reject("true or false");
    return word == "true";
}

std::string JsonReader::text() const {
    // Null needs its own test, because the library does not count it as structured.
    if (isNull() || value_->is_structured()) reject("a plain value");
    return isText() ? value_->get<std::string>() : json();
}

bool JsonReader::isNull() const {
    return value_->is_null();
}

bool JsonReader::isText() const {
    return value_->is_string();
}

bool JsonReader::isObject() const {
    return value_->is_object();
}

bool JsonReader::isArray() const {
    return value_->is_array();
}

std::string JsonReader::json() const {
    return jsonText(*value_);
}

JsonReader JsonReader::child(const Json& value, std::string name) const {
    // Points at the member but shares ownership of the whole document, so a child may outlive the
    // reader it came from.
    return {std::shared_ptr<const Json>(value_, &value), std::move(name)};
}

void JsonReader::reject(std::string_view expected) const {
    throw std::runtime_error(fmt::format("JSON \"{}\" is not {}", name_, expected));
}

}  // namespace tallowby
