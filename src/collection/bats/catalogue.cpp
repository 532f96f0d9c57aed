/*
 * Holds the bats in memory between the player record and the code that changes them. Loading fills
 * batsData from the record and tops it up from the packaged list; saving writes the whole list
 * back and tells the listeners. Changes made through findBat() or selectedBat() stay in memory
 * until one of the saving methods is called.
 */
#include "collection/bats/catalogue.h"

#include <algorithm>

#include "collection/bats/catalogue_text.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/game.h"

namespace tallowby {

BatNGlovesUpgradeManager::BatNGlovesUpgradeManager(Node& node) : Behaviour(node) {
    LoadLocal_to_Class();
}

void BatNGlovesUpgradeManager::LoadLocal_to_Class() {
    // readCatalogue() appends, so without this a second load would double the list.
    batsData.clear();
    try {
        readCatalogue(SaveLoad::savedGames().BatUpgradeSystem(), batsData);
    } catch (const std::runtime_error& error) {
        logError("The stored bat catalogue is damaged: {}", error.what());
    }

    // A short list would fail every welcome reply from now on, so the bats it lacks start afresh.
    std::vector<Bat> packaged;
    // Outside the try block: a damaged packaged list is not caught here, as nothing is left to
    // fall back on.
    readCatalogue(platform().assets().read("data/bats.json"), packaged);
    // Matched by position, not by id, so both lists must have the same order. If the stored text
    // fails at its sixth bat, the five before it keep their progress and the packaged bats from
    // index 5 on are added.
    for (std::size_t i = batsData.size(); i < packaged.size(); ++i) batsData.push_back(packaged[i]);
}

void BatNGlovesUpgradeManager::SaveClass_into_Local() {
    SaveLoad::savedGames().setBatUpgradeSystem(catalogueText(batsData));
    changed.raise();
}

std::string BatNGlovesUpgradeManager::GetJsonString_And_SaveServer() const {
    return progressText(batsData);
}

void BatNGlovesUpgradeManager::saveAndStore() {
    SaveClass_into_Local();
    addHttpRequest(HTTP_STATE::STORE_DATA_API);
}

Bat* BatNGlovesUpgradeManager::findBat(int batId) {
    const auto found = std::ranges::find(batsData, batId, &Bat::batId);
    return found == batsData.end() ? nullptr : &*found;
}

Bat* BatNGlovesUpgradeManager::selectedBat() {
    return findBat(PlayerProfileManager::instance().SelectedBatIdValue());
}

}  // namespace tallowby
