/*
 * Checks and converts the values of one JSON object in a request. The typed readers fetch a value
 * through at, which refuses a missing key, then test its type and limits before converting it. A
 * failed check ends in refuse, whose exception names the key and becomes a 400 reply. Fields holds
 * only a pointer, so the children it hands out still refer to the caller's document.
 */
#include "server/api/fields.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "names/name_rule.h"
#include "platform/text.h"
#include "server/api/refusal.h"

namespace tallowby::server {
namespace {

constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();
constexpr std::size_t kMaxListLength = 16;

// The limit counts bytes, so text outside ASCII reaches it with fewer characters.
std::string textOf(const Json& value, const std::string& key, std::size_t maxBytes) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxBytes) Fields::refuse(key);
    return value.get<std::string>();
}

}  // namespace

Fields::Fields(const Json& object) : object_(&object) {
    if (!object.is_object()) throw Refusal(Code::Malformed, "expected a JSON object");
}

bool Fields::has(const std::string& key) const {
    return object_->contains(key);
}

std::int64_t Fields::integer(const std::string& key, std::int64_t lowest, std::int64_t highest) const {
    const Json& value = at(key);
    if (!value.is_number_integer()) refuse(key);
    const auto number = value.get<std::int64_t>();
    // A number above the int64 range is held as unsigned and turns negative when converted:
    // 18446744073709551615 would read as -1 and pass the range check of a plain integer.
    const bool wrapped = value.is_number_unsigned() && number < 0;
    if (wrapped || number < lowest || number > highest) refuse(key);
    return number;
}

int Fields::integer(const std::string& key) const {
    // The cast loses nothing, since the call has already refused whatever does not fit an int.
    return static_cast<int>(integer(key, kLowestInt, kHighestInt));
}

int Fields::count(const std::string& key) const {
    return static_cast<int>(integer(key, 0, kHighestInt));
}

bool Fields::flag(const std::string& key) const {
    const Json& value = at(key);
    if (!value.is_boolean()) refuse(key);
    return value.get<bool>();
}

std::string Fields::text(const std::string& key, std::size_t maxBytes) const {
    return textOf(at(key), key, maxBytes);
}

std::string Fields::playerName(const std::string& key) const {
    // Games send their names under the rule, so one that breaks it comes from elsewhere.
    std::string name = text(key);
    if (!isPlayerName(name)) refuse(key);
    return name;
}

// Starts at 1, so the -1 with which a welcome asks for a new account is refused here; welcome has
// to test for it first.
UserId Fields::userId() const {
    return static_cast<UserId>(integer("userId", 1, kHighestInt));
}

Fields Fields::child(const std::string& key) const {
    return Fields(at(key));
}

std::vector<Fields> Fields::children(const std::string& key) const {
    std::vector<Fields> children;
    // Each element goes through the constructor, so a single one that is not an object refuses the
    // whole list.
    for (const Json& element : list(key)) children.emplace_back(element);
    return children;
}

std::vector<std::string> Fields::texts(const std::string& key) const {
    std::vector<std::string> texts;
    for (const Json& element : list(key)) texts.push_back(textOf(element, key, kShortText));
    return texts;
}

// Never returns, which lets at dereference its iterator after the check without an else.
void Fields::refuse(const std::string& key) {
    throw Refusal(Code::Malformed, "missing or bad field \"" + key + "\"");
}

const Json& Fields::at(const std::string& key) const {
    const auto found = object_->find(key);
    if (found == object_->end()) refuse(key);
    return *found;
}

// Accepts 1 to 16 elements; an empty array is refused like a missing one.
const Json& Fields::list(const std::string& key) const {
    const Json& value = at(key);
    if (!value.is_array() || value.empty() || value.size() > kMaxListLength) refuse(key);
    return value;
}

}  // namespace tallowby::server
