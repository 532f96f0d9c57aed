/*
 * Loads JSON documents through Assets and hands them to the server as objects, merging the bat
 * catalogue into the server's configuration.
 */
#include "server/api/configuration.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/assets.h"

namespace tallowby::server {
namespace {

Json loadObject(const Assets& assets, std::string_view name) {
    try {
        Json document = parseJson(assets.read(name));
        // Thrown inside the try so that the handler below adds the path to this message too.
        if (!document.is_object()) throw std::runtime_error("not a JSON object");
        return document;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot load {}: {}", assets.pathOf(name), error.what()));
    }
}

}  // namespace

Json loadServerConfiguration(const Assets& assets) {
    Json bats = loadObject(assets, "data/bats.json");
    // A player's progress on a bat never comes from the configuration.
    for (Json& bat : bats) {
        // The loop visits the values of the catalogue's object, and erasing a key that a bat lacks
        // changes nothing.
        bat.erase("currentBatUpgradeLevel");
        bat.erase("currentCards");
    }
    Json configuration = loadObject(assets, "server/config.json");
    // Replaces a "BatSystem" that config.json may hold itself.
    configuration["BatSystem"] = std::move(bats);
    return configuration;
}

Json loadRemoteConfiguration(const Assets& assets) {
    return loadObject(assets, "JsonData/androidStaticJson.json");
}

}  // namespace tallowby::server
