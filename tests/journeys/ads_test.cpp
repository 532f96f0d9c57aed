/*
 * Plays through the places where an ad stands between the player and the next step: entering a
 * challenge, losing it, reviving, refilling energy and shortening a bag's wait. The helpers make
 * ads due and press through the menus, and the tests then check that the game goes on with the
 * right energy or time.
 */
#include "collection/bags/bag_slot_manager.h"
#include "contracts/pref_keys.h"
#include "contracts/scenes.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

class AdsJourney : public ServicesTest {
protected:
    static void press(HeadlessGame& game, std::string_view button) {
        game.waitFor(button);
        // A button can be seen before it is ready to be tapped.
        game.wait(0.5);
        game.tap(button);
    }

    /// Presses Play as a player who is due an ad at every moment.
    static void playChallenge(HeadlessGame& game) {
        game.prefs().setInt(pref::kGamesFinished, 2);
        game.prefs().setInt(pref::kNewUserGames, 5);
        adsOf(game).preAdsFrequencyCount = adsOf(game).postAdsFrequencyCount = 1;
        press(game, "Button_Challenge");
        press(game, "TranslateEnergy");
    }

    /// Leaves every ball alone.
    static void loseBehindAnAd(HeadlessGame& game) {
        // The innings has to run out by itself, hence the long limit. The panel must stay away
        // until the ad has been watched.
        game.waitFor("TestAd", 300);
        EXPECT_FALSE(game.sees("GameOverPanel"));
        watchAd(game);
        game.waitFor("GameOverPanel", 1);
    }
};

TEST_F(AdsJourney, AChallengeWithAnAdAtEveryTurn) {
    HeadlessGame& game = arrive();
    // A full wallet holds 10, so this leaves the 1 energy that the entry costs.
    game.run([&] { walletOf(game).ReduceEnergy(9); });
    playChallenge(game);
    watchAd(game);
    press(game, "StartGame");
    loseBehindAnAd(game);

    press(game, "RewardAdsExtraChance");
    watchAd(game);
    press(game, "AddExtraBallAndWicket");
    loseBehindAnAd(game);

    // With nothing left, Retry leads to the offer of a video for energy, which brings the label
    // from 0 to "1/10".
    game.run([&] { walletOf(game).ReduceEnergy(walletOf(game).energy()); });
    press(game, "Button_Retry");
    press(game, "Button_WatchAdVideo_Get1Energy");
    watchAd(game);
    EXPECT_EQ(game.text("currentEnergyText"), "1/10");
    game.back();
    press(game, "Button_Retry");
    game.waitFor("StartGame");
}

TEST_F(AdsJourney, TheMenuGoesOnWhenItsAdNeverOpens) {
    HeadlessGame& game = arrive({.settings = R"({"testAds":{"failToShow":["test-rtb-interstitial"]}})"});
    playChallenge(game);
    // The failed ad holds the menu for at least these five seconds; the challenge must then load
    // within five more, at the usual price of one energy.
    game.wait(5);
    EXPECT_EQ(game.scene(), scene::kMainMenu);
    game.waitForScene(scene::kChallenge, 5);
    EXPECT_EQ(walletOf(game).energy(), 9);
}

TEST_F(AdsJourney, AVideoTakesAnHourOffABag) {
    HeadlessGame& game = arrive();
    const auto minutesLeft = [&] {
        return game.run([] { return BagSlotManager::instance().KitBagremainingTime() / 60; });
    };
    game.run([] {
        BagSlotManager::instance().AssignChestToInventory(2, 0);
        BagSlotManager::instance().startUnlocking(0);
    });
    press(game, "ClickOnBag:0");
    press(game, "WatchAd_ReduceTime");
    watchAd(game);
    // An hour has come off two. The margin of a minute covers the time that passes during the taps
    // and the video.
    EXPECT_NEAR(minutesLeft(), 60, 1);
    EXPECT_EQ(adsOf(game).bag.adCounter, 2);
}

}  // namespace
}  // namespace tallowby
