#include "player/record/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/app.h"
#include "platform/json_reader.h"
#include "platform/log.h"
#include "player/record/save_format.h"

namespace tallowby {

std::string defaultBatCatalogue() {
    return JsonReader::parse(platform().assets().read("data/bats.json")).json();
}

void Game::Reset() {
    fields_ = {};
    save();
}

void Game::save() const {
    platform().dataFolder().write(SaveLoad::kFileName, encodeSave(fields_));
}

Game& SaveLoad::savedGames() {
    return runWide<Game>();
}

void SaveLoad::Save() {
    savedGames().save();
}

namespace {

/// The damaged file's fields, where they can be trusted, and the last good save's for the rest.
GameFields mended(const SaveReading& current, const std::optional<SaveReading>& previous) {
    const bool fallBack = previous && previous->intact;
    if (!current.intact) return fallBack ? previous->fields : current.fields;

    GameFields fields = current.fields;
    for (const std::string& name : current.unreadable) {
        if (fallBack && std::ranges::find(previous->unreadable, name) == previous->unreadable.end())
            takeField(fields, previous->fields, name);
    }
    return fields;
}

std::optional<SaveReading> previousSave(DataFolder& folder) {
    try {
        if (const auto bytes = folder.readPrevious(SaveLoad::kFileName)) return readSave(*bytes);
    } catch (const std::exception& error) {
        logError("The last good save cannot be read: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

void SaveLoad::Load() {
    DataFolder& folder = platform().dataFolder();
    folder.keepPrevious(kFileName);
    std::optional<std::string> bytes;
    try {
        bytes = folder.read(kFileName);
    } catch (const std::exception& error) {
        logError("The save file cannot be read: {}", error.what());
        bytes = "";
    }
    if (!bytes) {
        logDebug("FILE IS NOT EXISTS DEFAULT VALUE SAVE");
        return Save();
    }

    const SaveReading current = readSave(*bytes);
    // The preferences went back to their previous copy, so the record goes back with them: a reward
    // paid since must not be paid again from the pending key that came back.
    if (folder.takeFallBack()) {
        if (const auto previous = previousSave(folder); previous && previous->whole()) {
            logWarning("The save file goes back with the preferences to their previous copies");
            savedGames().fields_ = previous->fields;
            return Save();
        }
    }
    if (current.whole()) {
        savedGames().fields_ = current.fields;
        return;
    }
    const std::optional<SaveReading> previous = previousSave(folder);
    savedGames().fields_ = mended(current, previous);
    logWarning("The save file is damaged; {}", !current.intact && previous && previous->intact
                                                   ? "the last good save takes its place"
                                                   : fmt::format("these fields start afresh or from the last "
                                                                 "good save: {}",
                                                                 fmt::join(current.unreadable, ", ")));
    folder.setAside(kFileName);
    Save();
}

void SaveLoad::Delete() {
    DataFolder& folder = platform().dataFolder();
    if (!folder.exists(kFileName)) return;
    logDebug("DELETE     :{}", folder.pathOf(kFileName));
    folder.remove(kFileName);
    savedGames().Reset();
}

}  // namespace tallowby
