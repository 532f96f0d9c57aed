/*
 * Checks when an interstitial ad appears, which source supplies it, and that the game goes on
 * exactly once afterwards, even if the ad fails or closes late. The tests write counts and
 * frequencies straight into the preferences and the ads controller, ask for an ad at a chosen
 * moment and look at the screen. The fixture counts the calls that let the game go on, which
 * exposes a lost or doubled one.
 */
#include "contracts/pref_keys.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

using enum ShowAdState;
using testing::ElementsAre;
using testing::HasSubstr;

class Interstitials : public ServicesTest {
protected:
    /// A player who is due an ad at every moment.
    HeadlessGame& arriveDue(const std::string& testAds = "{}") {
        HeadlessGame& game = arrive({.settings = R"({"testAds":)" + testAds + "}"});
        // The account's count of 5 is the first at which the gate opens; with 1 finished game on
        // the device it would stay shut.
        game.prefs().setInt(pref::kGamesFinished, 2);
        game.prefs().setInt(pref::kNewUserGames, 5);
        adsOf(game).preAdsFrequencyCount = adsOf(game).postAdsFrequencyCount = 1;
        return game;
    }

    void ask(HeadlessGame& game, ShowAdState moment) {
        game.run([&] {
            adsOf(game).ShowInterstialAds(!isPostGame(moment), isPostGame(moment), moment,
                                          [this] { ++continued; });
        });
    }

    /// Plays moments ('b' before a game, 'a' after one) and marks with 'X' those that showed an ad.
    std::string play(HeadlessGame& game, std::string_view moments) {
        std::string shown;
        for (const char moment : moments) {
            const int before = continued;
            ask(game, moment == 'b' ? challengeProceed : challengeFailedGameover);
            shown += game.sees("TestAd") ? 'X' : '.';
            // An ad on screen holds the game back until it closes; without one the game has gone
            // on by the time the request returns.
            EXPECT_EQ(continued - before, game.sees("TestAd") ? 0 : 1);
            if (game.sees("TestAd")) game.tap("SkipTestAd");
            game.wait(1);
            EXPECT_EQ(continued - before, 1);
        }
        return shown;
    }

    int continued = 0;
};

TEST_F(Interstitials, TheGateFollowsCountsSwitchesAndFrequencies) {
    struct Case {
        int gamesOnDevice, gamesOnAccount;
        bool pre, post;
        int preEvery, postEvery;
        const char *moments, *shown;
    };
    // In the second row the results at account counts 3 and 4 show nothing and the third, at 5,
    // does. In the third row every second 'b' and every third 'a' shows an ad, whatever comes
    // between them. A frequency of 0 shows none.
    const Case cases[] = {
        {1, 9, true, true, 1, 1, "ab", ".."},                // The device's first game over.
        {2, 3, true, true, 1, 1, "baaab", "...XX"},          // New until the account's fifth game.
        {2, 9, true, true, 2, 3, "abababaaa", "...XX...X"},  // Each kind has its own cycle.
        {2, 9, true, true, 0, 0, "abab", "...."},
        {2, 9, false, true, 1, 1, "ba", ".X"},
        {2, 9, true, false, 1, 1, "ba", "X."},
    };
    for (const Case& c : cases) {
        HeadlessGame& game = arrive();
        game.prefs().setInt(pref::kGamesFinished, c.gamesOnDevice);
        game.prefs().setInt(pref::kNewUserGames, c.gamesOnAccount);
        AllAdsController& ads = adsOf(game);
        std::tie(ads.isPreAdsShow, ads.isPostAdsShow) = std::tie(c.pre, c.post);
        std::tie(ads.preAdsFrequencyCount, ads.postAdsFrequencyCount) = std::tie(c.preEvery, c.postEvery);
        EXPECT_EQ(play(game, c.moments), c.shown) << c.moments;
        game.quit();
    }
}

TEST_F(Interstitials, SourcesAreTriedInOrderAndEachReportsItsOwnImpression) {
    // Each row takes one more source away, so the next has to step in. In the last row no ad opens
    // and the game goes on by itself.
    const std::pair<std::string, std::string> cases[] = {
        {"", "test-rtb-interstitial"},
        {R"("test-rtb-interstitial")", "test-interstitial"},
        {R"("test-rtb-interstitial","test-interstitial")", "video"},
        {R"("test-rtb-interstitial","test-interstitial","video")", ""},
    };
    for (const auto& [noFill, source] : cases) {
        HeadlessGame& game = arriveDue(R"({"noFill":[)" + noFill + "]}");
        continued = 0;
        ask(game, multiplayerGameover);
        EXPECT_EQ(game.sees("TestAd") ? game.text("testAdSource") : "", source);
        game.wait(8);  // Left alone, the ad closes itself.
        EXPECT_EQ(continued, 1) << source;
        const auto paid = eventsOf(game, "paid_ad_impression");
        if (source.starts_with("test")) {
            EXPECT_THAT(paid,
                        ElementsAre(HasSubstr(fmt::format(R"("{0}","network":"TestAdapter:{0}")", source))));
        } else {
            EXPECT_TRUE(paid.empty());
        }
        game.quit();
    }
}

TEST_F(Interstitials, AResultGoesOnOnceWhenItsAdNeverOpens) {
    for (const char* testAds :
         {R"({"failToShow":["test-rtb-interstitial"]})",
          R"({"noFill":["test-rtb-interstitial","test-interstitial"],"failToShow":["video"]})"}) {
        HeadlessGame& game = arriveDue(testAds);
        continued = 0;
        ask(game, challengeCompleteGameover);
        game.wait(10);
        EXPECT_EQ(continued, 1) << testAds;
        // From 5 to 6: the result is counted once, however many sources were tried.
        EXPECT_EQ(game.prefs().getInt(pref::kNewUserGames), 6);
        game.quit();
    }
}

TEST_F(Interstitials, ACloseAfterTheSafetyTimerIsIgnoredAndASecondResultStrandsNoFirst) {
    HeadlessGame& game = arriveDue();
    ask(game, multiplayerProceed);
    // Plays the part of the safety timer: the game goes on here, so closing the ad afterwards must
    // add nothing.
    game.run([&] { adsOf(game).AfterWatchAd(); });
    watchAd(game);
    game.wait(1);
    EXPECT_EQ(continued, 1);

    ask(game, multiplayerGameover);
    // Asked while the first result still waits, so both are owed a continuation: 1 before and 2
    // now make 3.
    ask(game, multiplayerPlayerLeftGameover);
    game.wait(10);
    EXPECT_EQ(continued, 3);
}

TEST_F(Interstitials, TheGameCountFollowsTheAccount) {
    HeadlessGame& game = arrive();
    play(game, "aba");
    // "aba" holds two results. With the preference gone, the 2 after the restart has to come from
    // the account.
    game.prefs().remove(pref::kNewUserGames);
    game.restart();
    EXPECT_EQ(settle(game).prefs().getInt(pref::kNewUserGames), 2);
}

TEST_F(Interstitials, AnAdKeepsTapsAndTheBackKeyFromTheGame) {
    HeadlessGame& game = arriveDue();
    ask(game, challengeProceed);
    game.tap("Button_PlayOff");
    game.back();
    // One second is too short for the ad to run out, so the back key closed it, and the menu must
    // not have taken that key too.
    game.wait(1);
    EXPECT_FALSE(game.sees("TestAd"));
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
}

TEST_F(Interstitials, TheCountdownShowsTheSecondsThatRemain) {
    HeadlessGame& game = arriveDue();
    ask(game, challengeFailedGameover);
    std::string shown = game.text("testAdCountdown");
    // The remaining time is rounded up: after 2.5 of the 5 seconds it still reads 3, after 3 it
    // reads 2.
    for (const double seconds : {1.0, 1.0, 0.5, 0.5, 1.0}) {
        game.wait(seconds);
        shown += ' ' + game.text("testAdCountdown");
    }
    EXPECT_EQ(shown, "5 4 3 3 2 1");
}

TEST_F(Interstitials, TheLoadingPanelGivesWayWhenNoAdEverLoads) {
    HeadlessGame& game = arrive({.settings = R"({"testAds":{"loadSeconds":1000}})"});
    EXPECT_TRUE(adsOf(game).isAdLoadedFirst);
}

}  // namespace
}  // namespace tallowby
