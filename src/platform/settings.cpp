/*
 * Holds the settings as a JSON document and reads values from it by dotted path. packaged()
 * creates the document, and the other methods need it to be there. Overlays and pointAt never edit
 * it in place: they change a copy and swap it in once nothing has thrown, so a refused change
 * leaves the settings as they were, and copies of a Settings that share the document do not see
 * the change.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/assets.h"
#include "platform/endpoint.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/text.h"

namespace tallowby {

namespace {

/// Whether a value may stand in for the packaged one, whose type is the setting's.
bool fits(const Json& value, const Json& packaged) {
    // A packaged 1.5 may be replaced by 2, but a packaged 2 not by 1.5: the strict case is for
    // settings read through integer(), and parseInt must accept the number too.
    if (packaged.is_number_float()) return value.is_number();
    if (packaged.is_number()) return value.is_number_integer() && parseInt(value.dump());
    if (packaged.is_array() && value.is_array()) {
        // Items are measured against the first packaged one; an empty packaged list takes texts
        // only.
        const Json sample = packaged.empty() ? Json("") : packaged.front();
        return std::ranges::all_of(value, [&](const Json& item) { return fits(item, sample); });
    }
    return value.type() == packaged.type();
}

void layOver(Json& section, const Json& packaged, const Json& changes, const std::string& prefix) {
    for (const auto& [key, value] : changes.items()) {
        const std::string path = prefix + key;
        // This check must come before packaged[key], since indexing a const object by a key it
        // lacks is undefined.
        if (!packaged.contains(key)) throw std::runtime_error("unknown setting " + jsonText(path));
        if (!fits(value, packaged[key])) {
            throw std::runtime_error(fmt::format("the setting \"{}\" has a value of the wrong type", path));
        }
        if (value.is_object()) {
            // Objects are merged key by key, so {"addresses":{"backend":"x"}} changes only
            // addresses.backend and leaves its neighbours alone. Any other value, a list included,
            // is replaced whole.
            layOver(section[key], packaged[key], value, path + '.');
        } else {
            section[key] = value;
        }
    }
}

}  // namespace

// packaged stays as it was read, as the measure for names and types and the source that pointAt
// restores from; values is what the getters see.
struct Settings::Document {
    Json packaged;
    Json values;

    const Json& at(std::string_view path) const {
        const Json* value = &values;
        for (const std::string& key : split(path, '.')) {
            // Also throws when the path goes on below a text or a number, because contains() is
            // false for anything but an object.
            if (!value->contains(key)) throw std::runtime_error(fmt::format("unknown setting \"{}\"", path));
            value = &(*value)[key];
        }
        return *value;
    }

    Endpoint server() const { return Endpoint::parse(at("server").get<std::string>()); }

    std::string expand(const Json& text) const {
        const Endpoint endpoint = server();
        // With the server at localhost:8080, "{server}/a" gives "localhost:8080/a" and "{host}"
        // gives "localhost".
        return replaceAll(replaceAll(text.get<std::string>(), "{server}", endpoint.text()), "{host}",
                          endpoint.host);
    }
};

Settings Settings::packaged(const Assets& assets) {
    const Json values = parseJson(assets.read("settings.json"));
    Settings settings;
    settings.document_ = std::make_shared<const Document>(Document{values, values});
    return settings;
}

void Settings::overlay(std::string_view jsonText) {
    const Json changes = parseJson(jsonText);
    if (!changes.is_object()) throw std::runtime_error("the settings are not a JSON object");
    auto changed = std::make_shared<Document>(*document_);
    layOver(changed->values, changed->packaged, changes, "");
    changed->server();  // A malformed one is refused now, not at the first request.
    document_ = std::move(changed);
}

void Settings::overlayFile(const std::string& path) {
    if (path.empty()) return;
    const auto content = readFile(path);
    if (!content) throw std::runtime_error("there is no settings file " + path);
    try {
        overlay(*content);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

void Settings::pointAt(std::string_view server) {
    auto changed = std::make_shared<Document>(*document_);
    changed->values["server"] = Endpoint::parse(server).text();
    // Drops whatever an overlay put into the addresses, which could otherwise still lead
    // elsewhere. Other settings keep their overlaid values, and a later overlay may change the
    // addresses again.
    changed->values["addresses"] = changed->packaged["addresses"];
    document_ = std::move(changed);
}

std::string Settings::text(std::string_view path) const {
    return document_->expand(document_->at(path));
}

std::vector<std::string> Settings::texts(std::string_view path) const {
    std::vector<std::string> all;
    for (const Json& item : document_->at(path)) all.push_back(document_->expand(item));
    return all;
}

int Settings::integer(std::string_view path) const {
    return document_->at(path).get<int>();
}

double Settings::number(std::string_view path) const {
    // Converts a whole number as well, which fits() allows in place of a fraction.
    return document_->at(path).get<double>();
}

bool Settings::flag(std::string_view path) const {
    return document_->at(path).get<bool>();
}

}  // namespace tallowby
