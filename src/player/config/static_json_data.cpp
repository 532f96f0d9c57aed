/*
 * Converts the configuration records to and from JSON, and merges documents into them. Reading and
 * writing both walk a record through its forEachField, so a field added there is parsed and saved
 * without further code. The type decides the handling: numbers and text directly, lists item by
 * item, records key by key, down through the nested sections.
 */
#include "player/config/static_json_data.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "contracts/game_properties.h"
#include "engine/app.h"
#include "platform/json_object.h"
#include "platform/json_reader.h"
#include "platform/text.h"

namespace tallowby {
namespace {

// Each record names its fields once, for reading and writing alike.

void forEachField(INTERSTITIALCONTROL& section, auto visit) {
    visit("showInterstitialAfterGamePlay", section.showInterstitialAfterGamePlay);
}

void forEachField(UPDATEPOPUP& section, auto visit) {
    visit("currentVersionCode", section.currentVersionCode);
    visit("softUpdate", section.softUpdate);
    visit("forceUpdate", section.forceUpdate);
    visit("message", section.message);
    visit("url", section.url);
}

void forEachField(HITTINGAREA& area, auto visit) {
    visit("startXmax", area.startXmax);
    visit("startXmin", area.startXmin);
    visit("runAreaPercent", area.runAreaPercent);
}

void forEachField(HITAREASETTING& setting, auto visit) {
    // The same list is "HITTING_AREAS" in StaticJsonData, so the two documents are not
    // interchangeable: parse finds no areas in a full configuration.
    visit("hittingAreas", setting.hittingAreas);
}

void forEachField(MULTIPLAYERCONTROL& section, auto visit) {
    visit("nMultiplayerUnlockLevel", section.nMultiplayerUnlockLevel);
    visit("nMultiplayerRestrictionOn", section.nMultiplayerRestrictionOn);
}

void forEachField(StaticJsonData& data, auto visit) {
    visit("INTERSTITIAL_CONTROL", data.INTERSTITIAL_CONTROL);
    visit("UPDATE_POPUP", data.UPDATE_POPUP);
    visit("HITTING_AREAS", data.HITTING_AREAS);
    visit("MULTIPLAYER_CONTROL", data.MULTIPLAYER_CONTROL);
    visit("server_timestamp", data.server_timestamp);
    visit("conf_ver", data.conf_ver);
    visit("lang_ver", data.lang_ver);
}

template <class T>
concept Scalar = std::convertible_to<T, JsonValue>;

template <class T>
concept List = !Scalar<T> && requires(T list) {
    list.emplace_back();
};

void read(const JsonReader& json, int& value) {
    value = json.integer();
}
void read(const JsonReader& json, std::int64_t& value) {
    value = json.int64();
}
void read(const JsonReader& json, float& value) {
    const double number = json.number();
    // Checked before the cast, because converting a double beyond float's range is undefined. The
    // largest float is about 3.4e38, so 1e39 throws.
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw std::runtime_error("a number is too large");
    value = static_cast<float>(number);
}
void read(const JsonReader& json, std::string& value) {
    value = json.text();
}

template <class T>
void read(const JsonReader& json, T& value) {
    if constexpr (List<T>) {
        // New items start from their defaults, so nothing of the old list survives, even for keys
        // that an item omits.
        value.clear();
        for (const JsonReader& item : json.items()) read(item, value.emplace_back());
    } else {
        if (!json.isObject()) throw std::runtime_error("a section is not an object");
        forEachField(value, [&](std::string_view key, auto& field) {
            // A missing key leaves its field alone, and a key that the record does not list is
            // ignored. {"UPDATE_POPUP": {"softUpdate": 1}} changes softUpdate and keeps the
            // message.
            if (const auto found = json.find(key)) read(*found, field);
        });
    }
}

// Takes its argument by value, because forEachField needs a record it could change, while the
// callers pass const ones.
template <class T>
JsonValue written(T value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (List<T>) {
        JsonArray array;
        for (const auto& item : value) array.add(written(item));
        return array;
    } else {
        JsonObject object;
        forEachField(value,
                     [&](std::string_view key, const auto& field) { object.add(key, written(field)); });
        return object;
    }
}

}  // namespace

HITAREASETTING HITAREASETTING::parse(std::string_view document) {
    HITAREASETTING setting;
    read(JsonReader::parse(document), setting);
    return setting;
}

std::string HITAREASETTING::json() const {
    return written(*this).text();
}

StaticJsonData StaticJsonData::packaged() {
    StaticJsonData data;
    data.overlay(platform().assets().read("JsonData/androidStaticJson.json"));
    return data;
}

void StaticJsonData::overlay(std::string_view document) {
    if (trim(document).empty()) return;
    StaticJsonData merged = *this;
    // Reading may throw halfway, with some fields already replaced. That happens to the copy, and
    // this object is assigned only after the whole document has been read.
    read(JsonReader::parse(document), merged);
    *this = std::move(merged);
}

std::string StaticJsonData::json() const {
    return written(*this).text();
}

void StaticJsonData::UpdateData() const {
    // Saves the whole merged record, not the fetched document, so keys that a reply left out are
    // still there when the cache is loaded.
    GameProperties::setSTATIC_JSON_DATA(json());
}

}  // namespace tallowby
