/*
 * Moves the player record between memory and the save file. Load gives loadKeptFile one callback
 * for the current bytes and one for the previous copy, and what these leave in fields_ becomes the
 * record. Unless the file was found intact, the result is then written back, so that file and
 * record agree again.
 */
#include "player/record/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/app.h"
#include "platform/json_reader.h"
#include "platform/kept_file.h"
#include "platform/log.h"
#include "player/record/save_format.h"

namespace tallowby {

std::string defaultBatCatalogue() {
    return JsonReader::parse(platform().assets().read("data/bats.json")).json();
}

void Game::Reset() {
    // The empty braces run the member initialisers again, which also reads the bat catalogue from
    // the assets anew.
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
    // Past a broken layout the fields hold only defaults, so an intact previous save is taken
    // whole rather than mixed in. Without one, the fields read before the break are kept.
    if (!current.intact) return fallBack ? previous->fields : current.fields;

    GameFields fields = current.fields;
    for (const std::string& name : current.unreadable) {
        // If only "coins" is unreadable, only coins comes from the previous save. A field that
        // neither save can give keeps the new player's value.
        if (fallBack && std::ranges::find(previous->unreadable, name) == previous->unreadable.end())
            takeField(fields, previous->fields, name);
    }
    return fields;
}

}  // namespace

void SaveLoad::Load() {
    GameFields& fields = savedGames().fields_;
    std::optional<SaveReading> current;
    const KeptFileReader reader{
        .what = "The save file",
        .take =
            [&](std::string_view bytes) {
                current = readSave(bytes);
                // Taken even when damaged; takePrevious may still mend or replace it.
                fields = current->fields;
                return current->whole();
            },
        .takePrevious =
            [&](const std::optional<std::string>& bytes) {
                const std::optional<SaveReading> previous =
                    bytes ? std::optional(readSave(*bytes)) : std::nullopt;
                // Gone back with the preferences: a reward paid since must not be paid again from the
                // pending key that came back with them. Only a whole copy will do for that.
                if (!current) {
                    // With no reading of the current file and no whole previous one, the record
                    // keeps the values it already has.
                    if (previous && previous->whole()) fields = previous->fields;
                    return previous && previous->whole();
                }
                fields = mended(*current, previous);
                if (!current->unreadable.empty() && current->intact)
                    logWarning("These fields of the save file cannot be read: {}",
                               fmt::join(current->unreadable, ", "));
                // True only when mended took the previous save as a whole; filling in single
                // fields does not count.
                return !current->intact && previous && previous->intact;
            },
    };
    const KeptFileState state = loadKeptFile(platform().dataFolder(), kFileName, reader);
    if (state == KeptFileState::Missing) logDebug("FILE IS NOT EXISTS DEFAULT VALUE SAVE");
    if (state != KeptFileState::Intact) Save();
}

void SaveLoad::Delete() {
    DataFolder& folder = platform().dataFolder();
    if (!folder.exists(kFileName)) return;
    logDebug("DELETE     :{}", folder.pathOf(kFileName));
    folder.remove(kFileName);
    // Reset also saves, so a file with a new player's values is in place again afterwards.
    savedGames().Reset();
}

}  // namespace tallowby
