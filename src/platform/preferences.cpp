#include "platform/preferences.h"

#include "platform/data_folder.h"
#include "platform/json_object.h"
#include "platform/json_reader.h"
#include "platform/log.h"

namespace tallowby {

namespace {

constexpr std::string_view kFileName = "preferences.json";

template <class T>
const T* valueOf(const auto& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
    try {
        const JsonReader stored = JsonReader::parse(folder_.read(kFileName).value_or("{}"));
        for (const std::string& key : stored.keys()) {
            const JsonReader value = stored[key];
            if (value.isText()) {
                values_[key] = value.text();
            } else {
                values_[key] = value.integer();
            }
        }
    } catch (const std::exception& error) {
        logError("The preferences are damaged: {}", error.what());
        values_.clear();
        folder_.setAside(kFileName);
    }
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = valueOf<int>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = valueOf<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

// Timers set their keys in every step, mostly to what they were. That must not cost a write.
void Preferences::setInt(std::string_view key, int value) {
    if (const int* old = valueOf<int>(values_, key); old && *old == value) return;
    values_[std::string(key)] = value;
    save();
}

void Preferences::setString(std::string_view key, std::string_view value) {
    if (const std::string* old = valueOf<std::string>(values_, key); old && *old == value) return;
    values_[std::string(key)] = std::string(value);
    save();
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) save();
}

void Preferences::removeAll() {
    values_.clear();
    save();
}

void Preferences::save() {
    JsonObject stored;
    for (const auto& [key, value] : values_) {
        stored.add(key, std::visit([](const auto& held) { return JsonValue(held); }, value));
    }
    folder_.write(kFileName, (stored.empty() ? "{}" : stored.text()) + '\n');
}

}  // namespace tallowby
