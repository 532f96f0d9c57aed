/*
 * Checks what the game takes from the welcome reply, which carries the player's profile, the
 * configuration and the versions that settle whose copy wins. Each test starts with a real reply
 * fetched in SetUp, alters its JSON through profile() and config(), feeds it back with apply() and
 * then reads the managers. Both the altered reply and the game's state carry over from one apply()
 * to the next, so the order of steps within a test matters. Tests that need independent cases keep
 * an untouched copy and restore it before each one.
 */
#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "backend/requests/account_version.h"
#include "collection/bags/bag_reward_system.h"
#include "collection/bats/catalogue.h"
#include "contracts/game_properties.h"
#include "platform/codecs.h"
#include "player/clocks/reward_manager.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/lobby_list.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player, and the real server's welcome reply for the test to alter.
class Welcome : public BackendTest {
protected:
    // The game is already a registered player when the reply is fetched, so a test that wants a
    // new player has to reset the user id itself.
    void SetUp() override {
        game = &player();
        reply = Json::parse(ask(*game, WELCOME_API));
    }

    // Looks the path up afresh on each call, so it stays valid after reply is assigned anew. On a
    // missing key, operator[] would insert a null instead of failing.
    Json& profile() { return reply["Data"]["Profile"]["Data"]; }
    Json& config() { return reply["Data"]["Config"]["Data"]; }
    void apply() { answer(*game, WELCOME_API, reply.dump()); }

    template <class T>
    T& the() {
        // The explicit return type is needed: without it the lambda would return a copy of the
        // manager, and the tests would read and compare that instead of the live one.
        return game->run([]() -> T& { return T::instance(); });
    }
    EconomyManager& wallet() { return the<EconomyManager>(); }
    // The live list, not a snapshot; a test that compares before and after has to copy it.
    std::vector<Bat>& bats() { return the<BatNGlovesUpgradeManager>().batsData; }

    HeadlessGame* game = nullptr;
    Json reply;
};

TEST_F(Welcome, ANewPlayerIsRegisteredWithTheConfigurationsStart) {
    EXPECT_EQ(userIdOf(*game), profile()["userId"]);
    EXPECT_EQ(reply["GlobalVersion"], 0) << "the first cloud copy was not stored";
    EXPECT_THAT(eventNamesOf(*game), testing::IsSupersetOf({"earn_virtual_currency", "earn_diamonds"}));
    EXPECT_THAT(game->errors(), IsEmpty());

    // With the id back at -1 the next reply is handled as a new player's, so the configuration's
    // starting amounts and locks apply.
    game->run([] { PlayerProfileManager::instance().setPlayerUser_Id(-1); });
    // Coins come as text and diamonds as a number, and both must be read. maxEnergy 7 sets the
    // limit and also fills the energy, hence 7 twice below.
    config().update({{"coins", "41"}, {"diamonds", 42}, {"maxEnergy", 7}});
    config()["BatSystem"]["3"].update({{"isLock", "FALSE"}, {"initialSixValue", 44}});
    // A version of 9 would suggest a newer copy on the backend, but a new player must still store
    // his own catalogue once and fetch nothing.
    reply["GlobalVersion"] = 9;
    apply();
    EXPECT_THAT((std::array{wallet().coins(), wallet().diamonds(), wallet().maxEnergy(), wallet().energy()}),
                ElementsAre(41, 42, 7, 7));
    EXPECT_FALSE(bats()[3].isLock);
    EXPECT_EQ(bats()[3].initialSixValue, 44);
    EXPECT_EQ(timesSent(*game, STORE_DATA_API), 1);
    EXPECT_EQ(timesSent(*game, FETCH_DATA_API), 0);
}

TEST_F(Welcome, TheConfigurationReachesEveryManager) {
    // Neighbouring fields get different numbers, so a value that lands in the wrong member shows
    // up. The flags come once as a boolean and once as text, and the mixed-case word must arrive
    // in lower case.
    config().update(Json::parse(R"({
        "maxEnergyLimit": 19, "abuse_Word": {"0": "DuCk"}, "preAds": false, "postAds": "True",
        "PreAdViewFrequencyCount": 2, "PostAdViewFrequencyCount": 3, "CountryCodeURL": "http://127.0.0.1:1/",
        "CoinVideoAdShowDurtionTimeInMinute": 4, "CoinVideoAdShowCountInTime": 5,
        "EnergyVideoDurtionTimeInMinute": 6, "EnergyVideoCountInTime": 7,
        "BagVideoDurtionTimeInMinute": 8, "BagVideoCountInTime": 9,
        "R_BagCoinMin": 10, "R_BagCoinMax": 11, "R_BagGemsMin": 12, "R_BagGemsMax": 13,
        "R_BagUnlockTime": 14, "R_BagUnlockGems": 15, "CardCountInBags": [3, 2, 1],
        "percentageCardShows": [{"S_Per": 16, "R_Per": 17, "E_Per": 18}],
        "CostOfEnergyRefill": 25, "EnergyFillTime": 26, "FreeCoinReward": 27, "AdCoinReward": 28,
        "XPData": [{"XPRequired": 29, "Coins": 30, "Diamonds": 31}]})"));
    // Replaces the whole entry. In the check below, the leading 1 and the 0 after the fee are not
    // values given here; the others are these five in order.
    config()["LobbyData"][1] = {
        {"EntryFee", 20}, {"PrizeCoins", 21}, {"BagType", 2}, {"ReduceEnergy", 23}, {"UnlockAtLevel", 24}};
    config()["BatSystem"]["3"].update({{"batName", "Plank"}, {"isLock", false}});
    config()["BatSystem"]["3"]["LevelUp"]["1"]["upgradeCoinValue"] = 32;
    // These two end up in preferences, the counter under a different key: NewUserTotalMatchPlayed.
    profile().update({{"NewUserAdCounter", 33}, {"CountryCode", "NZ"}});
    apply();
    ASSERT_THAT(game->errors(), IsEmpty());

    const auto& ads = the<AllAdsController>();
    EXPECT_TRUE(!ads.isPreAdsShow && ads.isPostAdsShow);
    EXPECT_THAT((std::array{ads.preAdsFrequencyCount, ads.postAdsFrequencyCount, ads.coin.adHoursInMinute,
                            ads.coin.serverAdCounter, ads.energy.adHoursInMinute, ads.energy.serverAdCounter,
                            ads.bag.adHoursInMinute, ads.bag.serverAdCounter}),
                ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    const BagConfig& bags = the<BagRewardSystem>().config.value();
    // FieldsAre compares members in order of declaration, so adding or moving a member of the
    // struct breaks this check even if the values are right.
    EXPECT_THAT(bags.kinds[1], testing::FieldsAre(10, 11, 12, 13, 14, 15));
    EXPECT_THAT(bags.bagGetCardValue, ElementsAre(3, 2, 1));
    EXPECT_THAT(bags.percentageCardShows, ElementsAre(PercentageCardShow{16, 17, 18}));
    EXPECT_THAT(game->run(lobbyList).lobbyData.at(1), testing::FieldsAre(1, 20, 0, 21, 2, 23, 24));
    EXPECT_THAT((std::array{wallet().MaxEnergyLimit(), wallet().reduceDiamondForEnergy,
                            the<RewardManager>().SupplieTimeInMinute(), wallet().FreeCoinsValue(),
                            wallet().adVideoReward}),
                ElementsAre(19, 25, 26, 27, 28));
    // The 0 is a member for which the reply gives no value.
    EXPECT_THAT(wallet().XPDATA(), ElementsAre(testing::FieldsAre(29, 0, 30, 31)));
    EXPECT_THAT(wallet().censuredWord, ElementsAre("duck"));
    EXPECT_EQ(bats()[3].batName, "Plank");
    EXPECT_EQ(bats()[3].upgradeBatLevels[1].upgradeCoinValue, 32);
    EXPECT_TRUE(bats()[3].isLock) << "a present player's locks are his own";
    EXPECT_EQ(game->prefs().getInt("NewUserTotalMatchPlayed"), 33);
    EXPECT_EQ(game->prefs().getString("CountryCode"), "NZ");

    // What is optional has a default; what is senseless leaves the last value.
    config().update({{"XPData", Json::array()}, {"EnergyFillTime", 0}});
    config().erase("CountryCodeURL");
    profile().erase("NewUserAdCounter");
    profile().erase("CountryCode");
    apply();
    EXPECT_THAT(game->errors(), IsEmpty());
    // The empty XP table and the zero fill time were ignored: 29 and 26 are still the values of
    // the first reply.
    EXPECT_EQ(wallet().nextLevelXPRequire(), 29);
    EXPECT_EQ(the<RewardManager>().SupplieTimeInMinute(), 26);
    // A missing URL keeps the last one, whereas the two missing profile fields fall back to 0 and
    // to empty text.
    EXPECT_EQ(game->run(GameProperties::IPTrackUrl), "http://127.0.0.1:1/");
    EXPECT_EQ(game->prefs().getInt("NewUserTotalMatchPlayed"), 0);
    EXPECT_EQ(game->prefs().getString("CountryCode"), "");
}

TEST_F(Welcome, OnlyAHigherLevelReplacesTheLocalProfile) {
    const int coins = wallet().coins();
    const int energy = wallet().energy();
    // The level is left as it was, so none of this may be taken yet. The same values then come in
    // through the next reply, where only the level is changed.
    profile().update({{"coins", coded(9)},
                      {"energy", coded(1)},
                      {"xp", 15},
                      {"playerName", "Far"},
                      {"playerimagevalue", 3},
                      {"challengeTotalRuns", coded(70)},
                      {"playerSelectedCountry", 400},
                      {"coinTime", "123"},
                      {"coinClaim", ""}});
    apply();
    EXPECT_EQ(wallet().coins(), coins);

    profile()["xpLevel"] = coded(4);
    apply();
    EXPECT_THAT(game->errors(), IsEmpty());
    // Coins, level and XP come from the reply, but the energy stays the device's own, although the
    // profile carried a 1.
    EXPECT_THAT((std::array{wallet().coins(), wallet().level(), wallet().masterXp(), wallet().energy()}),
                ElementsAre(9, 4, 15, energy));
    // The table is indexed from 0 and levels from 1, so level 4 reads entry 3.
    EXPECT_EQ(wallet().nextLevelXPRequire(), config()["XPData"][3]["XPRequired"]);
    EXPECT_EQ(the<PlayerProfileManager>().PlayerName(), "Far");
    EXPECT_EQ(the<PlayerProfileManager>().PlayerImage().name(), "avatars/3");
    EXPECT_EQ(the<PlayerProfileManager>().career().challengeRuns, 70);
    EXPECT_EQ(game->prefs().getString("REWARD_TIME_SERVER_freecoins"), "123");

    // Level 5 would win, but one amount that cannot be decoded stops the coins from changing: they
    // remain 9 and one error is logged.
    profile().update({{"xpLevel", coded(5)}, {"coins", "not coded"}});
    apply();
    EXPECT_EQ(game->errors().size(), 1u);
    EXPECT_EQ(wallet().coins(), 9);
}

TEST_F(Welcome, WhatSupportMustSeeIsAWarning) {
    answer(*game, UPDATE_COUNTRY_CODE, R"({"Result": "Error", "Code": 413, "Message": "too large"})");
    answer(*game, UPDATE_PROFILE_ENERGY_DATA, R"({"Result": "Error", "Code": 400})");
    // The refusal sits inside the profile part while the reply as a whole is still OK, so it has
    // to be noticed separately from the two refusals above.
    reply["Data"]["Profile"] = {{"Result", "Error"}, {"Code", 209}};
    apply();
    EXPECT_THAT(game->warnings(),
                testing::IsSupersetOf({HasSubstr("refused UPDATE_COUNTRY_CODE with code 413"),
                                       HasSubstr("refused UPDATE_PROFILE_ENERGY_DATA with code 400"),
                                       HasSubstr("no profile for this player")}));
}

TEST_F(Welcome, ANewPlayersFirstStartSendsNoUpdateWithoutAUserId) {
    // Started with launch() instead of the fixture's player(), so that the log covers the time
    // before the user id is known.
    HeadlessGame& newcomer = reachMainPanel(launch());
    newcomer.wait(2);
    ASSERT_NE(userIdOf(newcomer), -1);
    for (const std::string& line : newcomer.log()) {
        // An id of -1 means that the player is not registered yet; an update carrying it could not
        // be matched to an account.
        EXPECT_FALSE(line.starts_with("UPDATE_") && line.find("\"userId\":-1") != std::string::npos) << line;
    }
    EXPECT_EQ(timesSent(newcomer, UPDATE_COUNTRY_CODE), 1) << "what waited went once the player was known";
}

TEST_F(Welcome, ARefusalOrAFaultReachesNoConfiguration) {
    // Marker values: if either turns up in the wallet later, part of a faulty reply got through.
    config().update({{"maxEnergyLimit", 40}, {"FreeCoinReward", 41}});
    const Json sound = reply;
    // Each row overwrites one place, given as a JSON pointer, in an otherwise sound reply. The
    // rows cover a result in the wrong case, two profile failures other than the known refusal, a
    // null version, bat 0's entry placed under key 16, and a lobby fee that is not a number.
    const struct {
        const char* pointer;
        Json value;
        bool reachesConfiguration;
    } faults[] = {
        {"/Result", "ok", false},
        {"/Data/Profile", {{"Result", "Error"}, {"Code", 500}}, false},
        {"/Data/Profile", {{"Result", "Later"}, {"Code", 209}}, false},
        {"/GlobalVersion", nullptr, false},
        {"/Data/Config/Data/BatSystem/16", sound["Data"]["Config"]["Data"]["BatSystem"]["0"], false},
        {"/Data/Config/Data/LobbyData/2/EntryFee", "free", false},
    };
    for (const auto& fault : faults) {
        reply = sound;
        reply[Json::json_pointer(fault.pointer)] = fault.value;
        apply();
        game->wait(0.5);
        // A fault deep in the lobby list must hold back even the sound fields elsewhere, so the
        // configuration is taken whole or not at all.
        EXPECT_EQ(wallet().MaxEnergyLimit() == 40, fault.reachesConfiguration) << fault.pointer;
        EXPECT_NE(wallet().FreeCoinsValue(), 41) << fault.pointer;
        EXPECT_EQ(userIdOf(*game), sound["Data"]["Profile"]["Data"]["userId"]);
        EXPECT_EQ(game->run(lobbyList).lobbyData.size(), 6u);
    }
}

TEST_F(Welcome, NoDamagedValueHarmsTheGame) {
    const Json sound = reply;
    const Json damages[] = {nullptr, "x", -1, 2147483647, Json::array()};
    // Flattening maps each leaf's JSON pointer to its value, for example
    // /Data/Config/Data/LobbyData/0/EntryFee, so one loop can reach all depths. The filter below
    // drops a path with any digit from 1 to 9 in it, which leaves index 0 of each list.
    const Json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        // One entry of each list stands for the others.
        if (leaf.key().find_first_of("123456789") != std::string::npos) continue;
        for (const Json& damage : damages) {
            reply = sound;
            // One level above the current one, so that the profile is really taken up and not
            // skipped. It is worked out anew each time, as an earlier pass may have raised the
            // level, and set before the damage so that a damaged xpLevel is not overwritten.
            profile()["xpLevel"] = coded(wallet().level() + 1);
            reply[Json::json_pointer(leaf.key())] = damage;
            apply();
            game->frame();
        }
    }
    // The damaged values may have been saved as well, so the game must also start again from what
    // it stored and reach the main panel.
    game->restart();
    reachMainPanel(*game);
}

TEST_F(Welcome, NegativeAmountsTakeNothingAway) {
    const int coins = wallet().coins();
    // A negative reward must not turn the claim below into a charge.
    config()["FreeCoinReward"] = -1'000'000;
    apply();
    game->run([] { EconomyManager::instance().AddCoins(EconomyManager::instance().FreeCoinsValue()); });
    // The high level makes the profile eligible, so it is the negative count and not the level
    // that keeps it out.
    profile().update({{"xpLevel", coded(9)}, {"coins", coded(-5)}});
    apply();
    EXPECT_EQ(wallet().coins(), coins);
    EXPECT_THAT(game->errors(), ElementsAre(testing::HasSubstr("coins\": a coded count is negative")));
}

TEST_F(Welcome, WithoutAnAccountVersionTheStorageVersionsDecideWhichCatalogueWins) {
    // With this field present the account's version would decide instead, as the next test shows.
    reply.erase("AccountVersion");
    // Each triple is the reply's storage version, the stores expected and the fetches expected: 0
    // asks for neither, 1 for one fetch and -1 for one store.
    for (const auto& [version, stores, fetches] : {std::array{0, 0, 0}, {1, 0, 1}, {-1, 1, 0}}) {
        reply["GlobalVersion"] = version;
        apply();
        EXPECT_EQ(timesSent(*game, STORE_DATA_API), stores) << version;
        EXPECT_EQ(timesSent(*game, FETCH_DATA_API), fetches) << version;
    }
    game->wait(0.1);
    // The last reply said -1, yet the saved version ends at 1 once the requests have been given
    // time to finish.
    EXPECT_EQ(game->run([] { return SaveLoad::savedGames().GlobalVersion(); }), 1);
}

/// The account's version says which side holds changes that the other lacks, and that side's copy is
/// taken whole: the backend's, profile and bats in one frame, or the device's, sent back.
TEST_F(Welcome, TheAccountVersionDecidesWhoseWholeCopyWins) {
    struct Row {
        const char* what;
        // Added to the version that the device holds. The sum is cut off at 0, so -1000 stands for
        // a backend that knows nothing of the account: held 3 gives max(0, -997) = 0.
        int ahead;
        int storageVersion;
        // A whole copy is counted by the match details and the bag data, each of which must be
        // sent once.
        int stores, fetches, wholeCopies;
        bool takesTheBackends;
    };
    const Row rows[] = {
        {"level, the backend missed an acceptance's count", 0, 1, 0, 0, 0, false},
        {"level, the backend's bats are older", 0, -1, 1, 0, 0, false},
        {"the backend is ahead", 5, 0, 0, 1, 0, true},
        {"the backend is ahead and has no bats", 5, -1, 0, 0, 0, true},
        {"the backend lost the account", -1000, -1, 1, 0, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Coins and version are read again for each row, because a row that takes the backend's
        // copy changes both for the next.
        const int coins = wallet().coins();
        const int held = game->run([] { return heldVersion(); });
        reply["AccountVersion"] = std::max(0, held + row.ahead);
        reply["GlobalVersion"] = row.storageVersion;
        // Eleven more than the device has, so the wallet shows whose profile won. The level is not
        // raised here, which leaves the account's version to decide.
        profile()["coins"] = coded(coins + 11);
        apply();
        // Until the bats have come, nothing of the backend's copy is taken.
        if (row.fetches > 0) {
            EXPECT_EQ(wallet().coins(), coins);
        }
        game->wait(0.5);
        EXPECT_EQ(timesSent(*game, STORE_DATA_API), row.stores);
        EXPECT_EQ(timesSent(*game, FETCH_DATA_API), row.fetches);
        EXPECT_EQ(wallet().coins(), row.takesTheBackends ? coins + 11 : coins);
        EXPECT_EQ(timesSent(*game, UPDATE_PROFILE_MATCH_DETAILS), row.wholeCopies);
        EXPECT_EQ(timesSent(*game, UPDATE_PROFILE_SAVE_BAG_DATA), row.wholeCopies);
        if (row.takesTheBackends) {
            // A lower bound, not equality: the device must not fall behind the version it has just
            // taken, but may be past it.
            EXPECT_GE(game->run([] { return heldVersion(); }), held + row.ahead);
        }
    }
}

TEST_F(Welcome, AFetchedCatalogueMergesByIdOnlyWhenWhole) {
    // The card count is passed as JSON so that a test can also put text where a number belongs.
    const auto entry = [](int id, Json cards) {
        return Json{{"batId", id},
                    {"isLock", false},
                    {"initialSixValue", 1},
                    {"initialReduceStumpHitsValue", 2},
                    {"initialReduceCatchesValue", 3},
                    {"currentBatUpgradeLevel", 2},
                    {"currentCards", cards}};
    };
    // Wraps the payload as the backend delivers a catalogue: base64 text of zipped JSON, under
    // Data, batData, data.
    const auto fetch = [this](const std::string& payload) {
        answer(*game, FETCH_DATA_API,
               Json{{"Result", "OK"}, {"Data", {{"batData", {{"data", payload}}}}}}.dump());
    };
    // A copy, since bats() refers to the live list that the fetches could change.
    const std::vector<Bat> before = bats();
    // Each payload fails one layer further in: not base64, then base64 of something not zipped,
    // then a sound archive holding broken JSON.
    for (const std::string& payload : {std::string("%"), encodeBase64("raw"), encodeBase64(zipText("{"))})
        fetch(payload);
    EXPECT_EQ(bats(), before);

    // The last entry's card count is text. The sound entries for bats 5 and 2 come before it and
    // must not be merged either.
    fetch(encodeBase64(zipText(Json{entry(5, 1), entry(2, 4), entry(7, "x")}.dump())));
    EXPECT_EQ(bats(), before);

    // Entries are matched by id and not by position. The unknown id 99 is passed over without
    // spoiling the rest, and of the two entries for bat 5 the later one wins, giving 6 cards.
    fetch(
        encodeBase64(zipText(Json{entry(5, 1), entry(99, 1), entry(2, 4), entry(5, 6), entry(8, 1)}.dump())));
    // The merged values must also hold after this call, not just right after the reply.
    game->run([] { BatNGlovesUpgradeManager::instance().LoadLocal_to_Class(); });
    EXPECT_EQ(bats()[5].currentCards, 6);
    EXPECT_EQ(bats()[2].currentCards, 4);
    EXPECT_FALSE(bats()[2].isLock);
    // Bat 7 is not in the accepted payload, so it stays locked; the unlock in the rejected one
    // left no trace.
    EXPECT_TRUE(bats()[7].isLock);
    EXPECT_FALSE(bats()[8].isLock);
}

}  // namespace
}  // namespace tallowby
