#include "player/record/game.h"

#include "engine/app.h"
#include "platform/json_reader.h"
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

void SaveLoad::Load() {
    DataFolder& folder = platform().dataFolder();
    try {
        if (const auto bytes = folder.read(kFileName)) {
            savedGames().fields_ = decodeSave(*bytes);
            return;
        }
        logDebug("FILE IS NOT EXISTS DEFAULT VALUE SAVE");
    } catch (const std::runtime_error& error) {
        logError("The save file cannot be read: {}", error.what());
        folder.setAside(kFileName);
    }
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
