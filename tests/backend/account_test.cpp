/*
 * Follows players' accounts through restarts, outages, logins on other devices, merges and
 * deletion, with headless games talking to a local server. Most tests take a snapshot of a
 * player's progress, put the game or the server through something, and compare a second snapshot
 * with the first. Time is simulated and shared, so energy refills while a game is closed come from
 * advancing the clock. The order of quitting, stopping the server and starting again is the
 * substance of each test, as it decides which side holds the newer data.
 */
#include "backend/backend_test.h"
#include "backend/replies/account_merge.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "names/name_rule.h"
#include "player/clocks/reward_manager.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/game.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using testing::IsEmpty;

/// What a player would miss if it were lost.
std::map<std::string, int> progressOf(HeadlessGame& game) {
    // A test may have several games at once, so this game's app has to be the current one while
    // the instance() calls below look up their managers.
    const App::Scope scope(game.app());
    const EconomyManager& wallet = EconomyManager::instance();
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    return {{"userId", profile.PlayerUser_Id()},
            {"coins", wallet.coins()},
            {"diamonds", wallet.diamonds()},
            {"level", wallet.level()},
            {"xp", wallet.masterXp()},
            {"energy", wallet.energy()},
            {"runs", profile.career().challengeRuns},
            {"cards", BatNGlovesUpgradeManager::instance().batsData[2].currentCards},
            {"bag", BagSlotManager::instance().slots()[0].bagId}};
}

class Account : public BackendTest {
protected:
    /// A guest who has earned and spent something of everything.
    HeadlessGame& veteran(int level) {
        // The amounts grow with the level, so players of different levels can be told apart after
        // a merge. Level 3 gives 300 coins, 3 diamonds, 150 runs and 3 cards on top of what a new
        // player has.
        HeadlessGame& game = player();
        game.run([level] {
            EconomyManager& wallet = EconomyManager::instance();
            while (wallet.level() < level) wallet.AddXp(wallet.nextLevelXPRequire());
            wallet.AddXp(level);
            wallet.AddCoins(100 * level);
            wallet.AddDiamonds(level);
            // Leaves room below the capacity, without which later refills would not show.
            wallet.ReduceEnergy(5);
            PlayerProfileManager::instance().addToCareer({.challengeRuns = 50 * level});
            BatNGlovesUpgradeManager::instance().batsData[2].addCards(level);
            BatNGlovesUpgradeManager::instance().saveAndStore();
            // The remainder keeps the bag kind in range at any level.
            BagSlotManager::instance().AssignChestToInventory(level % kBagKinds, 0);
            addHttpRequest(UPDATE_PROFILE_RUN_MATCHES);
        });
        send(game, UPDATE_PROFILE_FTUE_COMPLETED);
        return game;
    }

    /// The game is at its first-run login, registered anew and with nothing left of its old player.
    void expectWiped(HeadlessGame& game, int oldId) {
        game.waitFor("Button_Guest");
        // A newly launched player is the measure of what wiped means. Only the user id may differ,
        // so it is copied over before the maps are compared and then checked by itself.
        auto fresh = progressOf(player());
        fresh["userId"] = userIdOf(game);
        EXPECT_EQ(progressOf(game), fresh);
        EXPECT_THAT(userIdOf(game), testing::Not(testing::AnyOf(oldId, -1)));
    }

    void closeForRefills(HeadlessGame& game, double refills) {
        // The refill time has to be read while the game still runs. With 15 minutes a refill, 2.5
        // refills would advance the clock by 2.5 * 15 * 60 = 2250 seconds.
        const int minutes = game.run([] { return RewardManager::instance().SupplieTimeInMinute(); });
        game.quit();
        simulation.clock().advance(refills * minutes * 60);
    }
};

TEST(EnergyCatchUp, CountsWholeRefillsUpToTheCapacity) {
    // At 15 minutes a refill, 44 minutes hold two whole refills, so 2 becomes 4, and 45 minutes
    // hold three, so 2 becomes 5. A clock that went back by an hour takes nothing away. Energy
    // above the capacity of 10 comes down to it, and neither the largest int nor a huge time span
    // may overflow on the way.
    EXPECT_EQ(caughtUpEnergy(2, 10, 44 * 60, 15), 4);
    EXPECT_EQ(caughtUpEnergy(2, 10, 45 * 60, 15), 5);
    EXPECT_EQ(caughtUpEnergy(2, 10, -3600, 15), 2);
    EXPECT_EQ(caughtUpEnergy(14, 10, -3600, 15), 10);
    EXPECT_EQ(caughtUpEnergy(2147483647, 10, 1e12, 1), 10);
}

TEST_F(Account, ProgressSurvivesBothRestartsAndEnergyRefillsMeanwhile) {
    HeadlessGame& game = veteran(3);
    auto expected = progressOf(game);
    closeForRefills(game, 2.5);
    restartServer();
    game.start();
    reachMainPanel(game).wait(1);

    // Of the 2.5 refills only the two whole ones count.
    expected["energy"] += 2;
    EXPECT_EQ(progressOf(game), expected);
    EXPECT_EQ(serverProfileOf(game)["coins"].text(), coded(expected["coins"]));
}

TEST_F(Account, WithTheServerDownTheGameOffersOfflinePlayAndLosesNothing) {
    HeadlessGame& game = veteran(3);
    const auto expected = progressOf(game);
    stopServer();
    game.restart();
    game.waitFor("Button_Offline");
    reachMainPanel(game).wait(2);
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    EXPECT_EQ(progressOf(game), expected);

    // Once the server is back, its welcome must not undo anything that the player kept while
    // offline.
    startServer();
    game.restart();
    EXPECT_EQ(progressOf(reachMainPanel(game)), expected);
}

TEST_F(Account, ProgressFollowsALoginToANewDeviceAndTheOldOneIsWiped) {
    HeadlessGame& first = veteran(4);
    logInFromSettings(first);
    auto expected = progressOf(first);
    // The first device is closed before the second logs in, so it learns of the move only when it
    // starts again.
    closeForRefills(first, 2.5);

    HeadlessGame& second = launch();
    second.waitFor("Button_Facebook");
    second.wait(8);
    second.tap("Button_Facebook");
    signIn(second);
    // The refills earned while the first device was closed are credited on the second.
    expected["energy"] += 2;
    EXPECT_EQ(progressOf(second), expected);
    EXPECT_EQ(second.text("playerXPLevel"), "4");
    EXPECT_EQ(second.prefs().getInt("FTUEFinish"), 1);
    EXPECT_THAT(second.errors(), IsEmpty());
    second.tap("Button_Proceed");
    second.wait(1);

    // Started again, the old device finds that the account has moved: it must wipe its player and
    // log out, while the second device keeps everything.
    first.start();
    expectWiped(first, expected["userId"]);
    EXPECT_FALSE(first.run(FacebookLoginScript::isLoggedIn));

    second.restart();
    EXPECT_EQ(progressOf(reachMainPanel(second)), expected);
}

// Both players are at level 1, so the level cannot decide. The video counts differ, two on the
// first device and one on the second, and so show whose profile won.
TEST_F(Account, ATieGoesToTheFoundProfile) {
    HeadlessGame& first = veteran(1);
    logInFromSettings(first);
    HeadlessGame& second = player();
    const auto coinVideos = []() -> VideoAllowance& { return AllAdsController::instance().coin; };
    second.run([&] { coinVideos().countVideo(); });
    first.run([&] {
        coinVideos().countVideo();
        coinVideos().countVideo();
    });
    // The count has to reach the backend, because the second device meets this profile only as the
    // server holds it.
    send(first, UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT);

    logInFromSettings(second);
    EXPECT_EQ(progressOf(second), progressOf(first));
    EXPECT_EQ(second.run(coinVideos).adCounter, first.run(coinVideos).adCounter);

    // Found again on the device that it names, it does not move.
    const std::string found = ask(second, GET_PROFILE_API);
    // Handing over the reply clears the log first, so the two counts below cover only what this
    // reply set off: the stored data is fetched, but the account is not claimed for the device
    // again.
    answer(second, GET_PROFILE_API, found);
    EXPECT_EQ(timesSent(second, FETCH_DATA_API), 1);
    EXPECT_EQ(timesSent(second, UPDATE_PROFILE_UUID), 0);
}

TEST_F(Account, BatProgressMadeOfflineAfterAMergeSurvivesTheNextWelcome) {
    logInFromSettings(veteran(4));
    HeadlessGame& game = player();
    logInFromSettings(game);
    stopServer();
    game.run([] {
        // The merge brought 4 cards, so these 3 make the 7 expected below. A count of 4 would mean
        // that the server's older copy had replaced the offline progress.
        BatNGlovesUpgradeManager::instance().batsData[2].addCards(3);
        BatNGlovesUpgradeManager::instance().saveAndStore();
    });
    game.quit();
    startServer();

    // The first welcome stores the progress, and the second fetches it back.
    for (int welcome = 0; welcome < 2; ++welcome) {
        game.restart();
        reachMainPanel(game).wait(1);
        EXPECT_EQ(progressOf(game)["cards"], 7);
    }
}

// The guest has 1 card and the account 4. The guest adopts the profile while the server is down,
// so the bats that belong to it cannot be fetched. Whether he then stores his bats or restarts, he
// must end up with the account's 4 cards and not push his own 1 over them.
TEST_F(Account, AGuestsBatsNeverReplaceThoseOfTheAccountThatHeMergesWith) {
    for (const bool changesABat : {true, false}) {
        // An account of its own each time, since the guest who adopts it takes it over.
        HeadlessGame& owner = veteran(4);
        logInFromSettings(owner, changesABat ? "Asha" : "Ravi");
        const std::string found = ask(owner, GET_PROFILE_FORJOINCREATE_API);
        HeadlessGame& guest = veteran(1);
        for (int store = 0; store < 3; ++store) send(guest, STORE_DATA_API);
        // Refused the account's social id, the guest may take the account over.
        const std::string socialId = JsonReader::parse(found)["Data"]["fb_id"].text();
        guest.run([&] {
            PlayerProfileManager::instance().setLoginType("FB");
            PlayerProfileManager::instance().setPlayerFb_Id(socialId);
        });
        // The refusal is a precondition of the takeover, so the test stops here if it does not
        // come.
        ASSERT_EQ(JsonReader::parse(ask(guest, UPDATE_PROFILE_FBID))["Code"].integer(), 208);
        stopServer();
        // The found profile was read earlier and is handed over directly, since the stopped server
        // could not supply it. The short wait lets the fetch that follows it fail before the
        // server returns.
        answer(guest, GET_PROFILE_API, found);
        guest.wait(0.1);
        startServer();
        ASSERT_EQ(progressOf(guest)["cards"], 1) << "the fetch was meant to fail";

        changesABat ? send(guest, STORE_DATA_API) : guest.restart();
        guest.wait(10);
        EXPECT_EQ(progressOf(guest)["cards"], 4);
        // The account now names the guest's device as its holder.
        EXPECT_EQ(serverProfileOf(guest)["unique_id"].text(),
                  guest.app().platform().device().facts().uniqueId);
    }
}

TEST_F(Account, AFoundProfileAtALowerLevelIsDeletedAndItsDeviceWiped) {
    HeadlessGame& lower = veteran(2);
    logInFromSettings(lower);
    const std::string socialId = serverProfileOf(lower)["fb_id"].text();
    const int lowerId = userIdOf(lower);
    HeadlessGame& higher = veteran(3);
    // Taken before the login, since the higher profile must come out of the merge unchanged apart
    // from gaining the account's social id.
    const auto expected = progressOf(higher);

    logInFromSettings(higher);
    EXPECT_EQ(progressOf(higher), expected);
    EXPECT_EQ(serverProfileOf(higher)["fb_id"].text(), socialId);

    lower.restart();
    expectWiped(lower, lowerId);
}

/// The welcome alone wipes nothing, but the backend takes no change from a device that does not hold
/// the account: its first one is refused, and the device gives the account up at once.
TEST_F(Account, AnotherDevicesIdIsAnotherDevice) {
    HeadlessGame& game = veteran(2);
    const int oldId = userIdOf(game);
    const std::string coins = serverProfileOf(game)["coins"].text();
    const std::string device = game.app().platform().device().facts().uniqueId;
    game.quit();
    // The id is swapped between quit and start, so the next run meets the same saved player under
    // another device's id.
    folderOf(game).write("device-id", "0123456789abcdef0123456789abcdef");
    game.start();
    expectWiped(game, oldId);

    // FoundUserid picks the profile that the next request asks for, here the one given up. It must
    // still name the old device and hold its coins, since the wipe concerns the device alone.
    game.run([oldId] { HttpRequestHandler::instance().requestList.FoundUserid = oldId; });
    const JsonReader kept = JsonReader::parse(ask(game, GET_PROFILE_API))["Data"];
    EXPECT_EQ(kept["unique_id"].text(), device);
    EXPECT_EQ(kept["coins"].text(), coins);
}

TEST_F(Account, AProfileUpdateRefusedForItselfIsLoggedSoAndMergesNothing) {
    HeadlessGame& game = player();
    const std::string kept = serverProfileOf(game)["playerName"].text();
    game.log().clear();
    game.run([] {
        // Past the limit that the backend holds to, which the name rule keeps a profile within.
        SaveLoad::savedGames().setPlayerName(std::string(kMaxPlayerNameLength + 1, 'W'));
        addHttpRequest(UPDATE_PROFILE_FBID);
    });
    game.wait(0.5);
    EXPECT_TRUE(
        game.logged(R"(refused the profile update with code 400: missing or bad field "playerName")"));
    EXPECT_FALSE(game.logged("User Id Found"));
    EXPECT_EQ(timesSent(game, GET_PROFILE_API), 0);
    EXPECT_EQ(serverProfileOf(game)["playerName"].text(), kept);
}

TEST_F(Account, DeletingTheDataClearsBothSidesAndQuits) {
    HeadlessGame& game = player({.dev = true});
    const int oldId = userIdOf(game);
    game.tap("OpenDebugPanel");
    game.wait(0.5);
    game.tap("ClearDataFromServer");
    game.wait(2.5);
    // The game has to quit by itself. The new start then shows the device's side cleared, and code
    // 209 for the old id shows that the server no longer has that profile.
    ASSERT_FALSE(game.isRunning());

    game.start();
    game.waitFor("Button_Guest");
    game.run([oldId] { HttpRequestHandler::instance().requestList.FoundUserid = oldId; });
    EXPECT_EQ(JsonReader::parse(ask(game, GET_PROFILE_API))["Code"].integer(), 209);
    EXPECT_NE(userIdOf(game), oldId);
}

}  // namespace
}  // namespace tallowby
