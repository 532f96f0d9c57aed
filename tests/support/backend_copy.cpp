/*
 * Reads one account from both sides, so that a test can compare them as maps with the same keys.
 * The device side comes from the game's managers, and the backend side from two requests sent
 * through askTheServer. Each reading is a snapshot, taken when the function is called.
 */
#include "support/backend_copy.h"

#include <gtest/gtest.h>

#include "backend/requests/endpoints.h"
#include "backend/requests/request_bodies.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "platform/codecs.h"
#include "platform/json_reader.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {

BackendCopy deviceCopyOf(HeadlessGame& game) {
    return game.run([] {
        const EconomyManager& wallet = EconomyManager::instance();
        const AllAdsController& ads = AllAdsController::instance();
        return BackendCopy{
            {"coins", wallet.masterCoins()},
            {"diamonds", wallet.masterDiamonds()},
            {"xp", std::to_string(wallet.masterXp())},
            {"xpLevel", wallet.masterXpLevel()},
            {"energy", wallet.masterEnergy()},
            {"challengeTotalRuns", PlayerProfileManager::instance().PlayerChallengeTotalRuns()},
            {"SlotData", BagSlotManager::instance().allSlotDataSaveString()},
            {"batData", encodeBase64(HttpRequestHandler::ZipData(
                            BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer()))},
            {"CoinCountRewardADS", std::to_string(ads.coin.adCounter)},
            {"CoinTimeRewardADS", ads.coin.startTime.text()},
        };
    });
}

BackendCopy backendCopyOf(HeadlessGame& game) {
    const JsonReader profile =
        JsonReader::parse(askTheServer(game, HTTP_STATE::GET_PROFILE_FORJOINCREATE_API))["Data"];
    BackendCopy copy;
    // The device's copy serves here for its keys alone, so a field added there is looked up in the
    // profile too.
    for (const auto& [key, value] : deviceCopyOf(game)) {
        // The bat data is left out because it comes from the second operation below, not from the
        // profile.
        if (key != "batData") copy[key] = profile[key].text();
    }
    copy["batData"] =
        JsonReader::parse(askTheServer(game, HTTP_STATE::FETCH_DATA_API))["Data"]["batData"]["data"].text();
    return copy;
}

std::string askTheServer(HeadlessGame& game, HTTP_STATE state) {
    // Address and body are built inside the game, from its own state, but the reply is kept here
    // and handed to none of the game's handlers.
    const Pending<WebReply> reply = game.run([state] {
        return platform().http().send({getAbsoluteUrl(getUrl(state)), buildRequestBody(state).text()});
    });
    EXPECT_TRUE(game.waitUntil([&] { return reply.ready(); }));
    return reply.value().body;
}

}  // namespace tallowby
