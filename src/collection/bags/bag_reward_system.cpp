/*
 * Turns the server's configuration and the player's shuffled list into bag contents, and keeps
 * each draw. The constructor loads the list, or makes and saves one; no bag can be drawn until
 * AssignServerValues has stored a configuration. GenerateBagRewardData then draws currency and
 * bats and saves them under the slot, from where AllreadyGenerateBagRewardData reads them back
 * instead of drawing again.
 */
#include "collection/bags/bag_reward_system.h"

#include <algorithm>

#include "collection/bags/bag_slot_manager.h"
#include "collection/bags/saved_draw.h"
#include "engine/app.h"
#include "player/record/game.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/lobby_list.h"

namespace tallowby {
namespace {

/// The first lobby whose bags may hold rare and epic cards.
constexpr std::size_t kFirstHigherLobby = 2;

bool hasReachedHigherLobby() {
    const std::vector<LobbyData>& lobbies = lobbyList().lobbyData;
    const int level = EconomyManager::instance().level();
    // One lobby within the player's level is enough. With fewer than three lobbies the loop never
    // runs and the answer is false.
    for (std::size_t position = kFirstHigherLobby; position < lobbies.size(); ++position) {
        if (level >= lobbies[position].unlockAtLevel) return true;
    }
    return false;
}

}  // namespace

BagRewardSystem::BagRewardSystem(Node& node) : Behaviour(node) {
    if (SaveLoad::savedGames().RandomListBatsID().empty()) {
        GenerateCard();
    } else {
        LoadListFromLocal();
    }
}

void BagRewardSystem::AssignServerValues(BagConfig serverValues) {
    // Stored before the slots load, so that whatever they read from `config` is the new one.
    config = std::move(serverValues);
    BagSlotManager::instance().LoadTheBags();
}

std::optional<BagRewardData> BagRewardSystem::GenerateBagRewardData(int bagId, int LobbyNumber, int slotId) {
    const std::optional<int> cardCount = cardsInEach(bagId);
    // The card count is tested first: it is empty without a configuration or for an unknown kind,
    // so the uses of `config` and `bagId` from here on depend on it.
    if (!cardCount || LobbyNumber < 0 || LobbyNumber >= std::ssize(config->percentageCardShows)) {
        logError("No card count or odds for a bag of kind {} from lobby {}", bagId, LobbyNumber);
        return std::nullopt;
    }

    Random& random = app().random();
    BagRewardData contents = drawCurrency(random, bagContainCards[bagId], config->kinds[bagId]);
    // Built anew for each bag, so its memory of positions lasts for one bag. IDofBat outlives it,
    // and lets an uncovered first roll repeat the bat drawn last.
    BatDraw draw(rarityPools(randomBatCardID, hasReachedHigherLobby()),
                 config->percentageCardShows[LobbyNumber], IDofBat);
    for (int card = 0; card < bagContainCards[bagId].batCardsvalue; ++card) {
        IDofBat = draw.next(random, random.range(1, 101));
        contents.batCardsData.push_back({IDofBat, *cardCount});
    }
    SavedDraw(prefs(), slotId).save(contents);
    return contents;
}

std::optional<BagRewardData> BagRewardSystem::AllreadyGenerateBagRewardData(int bagId, int slotId) const {
    const std::optional<int> cardCount = cardsInEach(bagId);
    if (!cardCount) return std::nullopt;
    return SavedDraw(prefs(), slotId).load(bagContainCards[bagId].batCardsvalue, *cardCount);
}

void BagRewardSystem::GenerateCard() {
    randomBatCardID = shuffledBatList(app().random());
    SaveListIntoLocal();
}

void BagRewardSystem::SaveListIntoLocal() const {
    SaveLoad::savedGames().setRandomListBatsID(batListString(randomBatCardID));
}

void BagRewardSystem::LoadListFromLocal() {
    // readBatList appends, so the list must start empty. From "1,0,x" it keeps 1 and 0, and
    // rarityPools then fills positions 2 to 15 with ids 2 to 15.
    randomBatCardID.clear();
    try {
        readBatList(SaveLoad::savedGames().RandomListBatsID(), randomBatCardID);
    } catch (const std::runtime_error& error) {
        logError("The shuffled bat list is damaged: {}", error.what());
    }
}

std::optional<int> BagRewardSystem::cardsInEach(int bagId) const {
    if (!config || !isBagKind(bagId) || bagId >= std::ssize(config->bagGetCardValue)) return std::nullopt;
    // A negative count becomes 0, which is still an answer; nothing at all means that the
    // configuration does not cover the kind.
    return std::max(0, config->bagGetCardValue[bagId]);
}

}  // namespace tallowby
