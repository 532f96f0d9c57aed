/*
 * Keeps the preferences in memory and rewrites the whole file, with a checksum, when one changes.
 * At start the constructor reads the file through load, which also reads the previous copy when
 * the file is damaged. Getters answer from values_ alone; setters compare, change values_ and then
 * save. damaged_ holds the keys whose value was dropped or was of the wrong type, which also
 * limits the warning for a wrong type to one per key.
 */
#include "platform/preferences.h"

#include "platform/codecs.h"
#include "platform/data_folder.h"
#include "platform/json_object.h"
#include "platform/json_reader.h"
#include "platform/kept_file.h"
#include "platform/log.h"
#include "platform/text.h"

namespace tallowby {

namespace {

constexpr std::string_view kFileName = "preferences.json";
/// The last member, which no key of the game's can be: the CRC-32 of the file without it. Files of
/// earlier versions lack it, and are read unchecked.
constexpr std::string_view kChecksumMember = "\"~checksum\":\"";

// Expects the text of a JSON object that ends in its closing brace. The sum covers that brace,
// which is then cut off to make room for the member: {"a":1} becomes {"a":1,"~checksum":"N"},
// where N is the CRC of {"a":1} in decimal. For {} only the opening brace is left, so no comma is
// added.
std::string withChecksum(const std::string& values) {
    const std::string checksum = std::to_string(crc32Of(values));
    std::string text = values.substr(0, values.size() - 1);
    if (text.size() > 1) text += ',';
    return text + std::string(kChecksumMember) + checksum + "\"}";
}

/// The values without their checksum; nothing when the checksum does not hold.
std::optional<std::string> checkedValues(std::string_view file) {
    // Drops the newline that save() puts after the checked text.
    const std::string whole = trim(file);
    const std::string_view text = whole;
    // A text value cannot be mistaken for the member, since JSON escapes the quotes inside it. A
    // file cut off before the member also passes here, and is left for the parser to refuse.
    const std::size_t member = text.rfind(kChecksumMember);
    if (member == text.npos) return std::string(text);

    std::string_view checksum = text.substr(member + kChecksumMember.size());
    if (!checksum.ends_with("\"}")) return std::nullopt;
    checksum.remove_suffix(2);
    // Undoes withChecksum exactly, comma and brace included, because the sum must be taken over
    // the same bytes as when it was written.
    std::string values(text.substr(0, member));
    if (values.ends_with(',')) values.pop_back();
    values += '}';
    if (checksum != std::to_string(crc32Of(values))) return std::nullopt;
    return values;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
    const KeptFileReader reader{
        .what = "The preferences",
        .take = [this](std::string_view text) { return load(text); },
        .takePrevious =
            [this](const std::optional<std::string>& previous) { return previous && load(*previous); },
    };
    const KeptFileState state = loadKeptFile(folder_, kFileName, reader);
    if (state == KeptFileState::Mended) values_.clear();
    // Writes the values taken from the copy back as the file itself.
    if (state == KeptFileState::WentBack) save();
}

/// False, with nothing kept, when the text is no JSON object.
bool Preferences::load(std::string_view text) {
    // Cleared before anything can fail, so a refused text leaves no values behind, and a second
    // call for the copy starts afresh.
    values_.clear();
    damaged_.clear();
    const std::optional<std::string> values = checkedValues(text);
    if (!values) return false;
    std::optional<JsonReader> stored;
    try {
        stored = JsonReader::parse(*values);
        if (!stored->isObject()) return false;
    } catch (const std::exception&) {
        return false;
    }
    for (const std::string& key : stored->keys()) {
        const JsonReader value = (*stored)[key];
        try {
            values_[key] = value.isText() ? Value(value.text()) : Value(value.integer());
        } catch (const std::exception&) {
            logWarning("The preference {} holds neither an integer nor a text, and is dropped", key);
            // The key stays out of values_, so has() denies it and the next save leaves it out of
            // the file. The mark lasts until the key is set or removed.
            damaged_.insert(key);
        }
    }
    return true;
}

// Null both for a missing key and for one of the other type. In the second case the value stays in
// values_, so has() still finds it and save() still writes it.
template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    if (!value && damaged_.emplace(key).second)
        logWarning("The preference {} is of another type than the game reads, and is passed over", key);
    return value;
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

// Timers set their keys in every step, mostly to what they were. That must not cost a write.
void Preferences::setInt(std::string_view key, int value) {
    const auto old = values_.find(key);
    // Variants are equal only when their types match too, so setting 5 over the text "5" counts as
    // a change.
    if (old != values_.end() && old->second == Value(value)) return;
    damaged_.erase(std::string(key));
    values_[std::string(key)] = value;
    save();
}

void Preferences::setString(std::string_view key, std::string_view value) {
    const auto old = values_.find(key);
    if (old != values_.end() && old->second == Value(std::string(value))) return;
    damaged_.erase(std::string(key));
    values_[std::string(key)] = std::string(value);
    save();
}

void Preferences::remove(std::string_view key) {
    damaged_.erase(std::string(key));
    if (values_.erase(std::string(key)) > 0) save();
}

/// The file goes, with its copy, so that nothing of the old player can come back.
void Preferences::removeAll() {
    values_.clear();
    damaged_.clear();
    folder_.remove(kFileName);
}

bool Preferences::wasDamaged(std::string_view key) const {
    return damaged_.contains(key);
}

void Preferences::save() {
    JsonObject stored;
    for (const auto& [key, value] : values_) {
        stored.add(key, std::visit([](const auto& held) { return JsonValue(held); }, value));
    }
    // An empty store is written as {} so that withChecksum finds a closing brace to cut. The
    // newline is added after the sum is taken.
    folder_.write(kFileName, withChecksum(stored.empty() ? "{}" : stored.text()) + '\n');
}

}  // namespace tallowby
