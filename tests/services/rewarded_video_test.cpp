/*
 * Checks the rewarded videos: how many each purpose allows, when the allowance refills, what
 * counts as watched, and that a reward is paid once. The tests offer videos until one is refused
 * and move the simulated clock to reach the edges of a window. Stored preferences and backend
 * values are planted directly to see that they neither block an allowance nor override it wrongly.
 */
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "services/ads/other_coins.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

using enum ShowVideoAdState;
using testing::ElementsAre;

class Videos : public ServicesTest {
protected:
    bool offer(HeadlessGame& game, ShowVideoAdState purpose) {
        // The callback is the reward itself, so granted rises only when the game pays, not when a
        // video opens.
        game.run([&] { adsOf(game).ShowRewardsAds(purpose, [this] { ++granted; }); });
        return game.sees("TestAd");
    }

    /// Watches videos until one is refused, and gives their number.
    int useUp(HeadlessGame& game, ShowVideoAdState purpose) {
        // The cap of 10 ends the loop if an allowance never runs out; the tests expect 5 at most.
        const int before = granted;
        while (granted - before < 10 && offer(game, purpose)) watchAd(game);
        return granted - before;
    }

    void passMinutes(HeadlessGame& game, double minutes) {
        // The clock jumps without playing the frames between; the short wait then lets the game
        // notice the new time.
        simulation.clock().advance(minutes * 60);
        game.wait(0.1);
    }

    int granted = 0;
};

TEST_F(Videos, EachAllowanceRunsOutSurvivesARestartAndRefillsFromItsFirstVideo) {
    struct Case {
        ShowVideoAdState purpose, sharing;
        int videos, minutes;
    };
    // The two purposes of a case draw on one allowance: a video watched for the first leaves one
    // fewer for the second.
    for (const Case c : {Case{videoCoin, videoCoin, 3, 60}, Case{energyVideo, energyVideoChallenge, 5, 30},
                         Case{slot2ReduceTime, slot4ReduceTime, 3, 60}}) {
        HeadlessGame& game = arrive();
        ASSERT_TRUE(offer(game, c.purpose));
        watchAd(game);
        passMinutes(game, 10);
        EXPECT_EQ(useUp(game, c.sharing), c.videos - 1);

        game.restart();
        // The window counts from the first video. For coins, 10 + 48 = 58 minutes is still too
        // early, and the 2 added below reach 60. A window counted from the last video would still
        // be shut then.
        passMinutes(settle(game), c.minutes - 12);
        EXPECT_FALSE(offer(game, c.purpose));
        // The extra chance does not draw on the spent allowance.
        EXPECT_TRUE(offer(game, challengeExtraChance));
        game.tap("SkipTestAd");

        passMinutes(game, 2);
        EXPECT_EQ(useUp(game, c.purpose), c.videos);
        game.quit();
    }
}

TEST_F(Videos, OnlyAVideoWatchedToItsEndCountsWhicheverSourceShowsIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "test-rtb-rewarded"},
        {R"("test-rtb-rewarded")", "test-rewarded"},
        {R"("test-rtb-rewarded","test-rewarded")", "rewardedVideo"},
    };
    for (const auto& [noFill, source] : cases) {
        HeadlessGame& game = arrive({.settings = R"({"testAds":{"noFill":[)" + noFill + "]}}"});
        granted = 0;
        offer(game, energyVideo);
        game.tap("SkipTestAd");
        game.wait(1);
        EXPECT_EQ(granted, 0);

        offer(game, energyVideo);
        EXPECT_EQ(game.text("testAdSource"), source);
        game.back();  // Costs no reward.
        watchAd(game);
        EXPECT_EQ(granted, 1);
        // One of the five is used: the skipped video cost nothing.
        EXPECT_EQ(adsOf(game).energy.adCounter, 4);
        game.quit();
    }
}

TEST_F(Videos, NoStoredStateBlocksAnAllowanceForEver) {
    // The rows hold a count far below zero, counts and flags without a start time, and a start
    // time that is no date. Each must still give a video at once and a full five after 30 minutes.
    const decltype(GameSetup::preferences) cases[] = {
        {{"EnergyRewardVideoShowCount", 1}},
        {{"EnergyRewardVideoShowCount", INT32_MIN}},
        {{"EnergyRewardVideoShowCount", 0}, {"EnergyRewardVideoAdShow", 0}},
        {{"EnergyRewardVideoAdShow", 0},
         {"EnergyRewardVideoAdSetTimer", 1},
         {"START_ENERGY_TIME_REWARD_VIDEO", "?"}},
    };
    for (const auto& stored : cases) {
        HeadlessGame& game = arrive({.preferences = stored});
        EXPECT_GT(useUp(game, energyVideo), 0);
        passMinutes(game, 30);
        EXPECT_EQ(adsOf(game).energy.adCounter, 5);
        game.quit();
    }
}

TEST_F(Videos, TheBackendsCoinWindowHoldsOnlyWhileOneRunsHereToo) {
    struct Case {
        bool localWindow;
        int startedMinutesAgo, backendCount, videosLeft;
    };
    HeadlessGame& game = arrive();
    for (const Case c :
         {Case{false, 10, 1, 3}, Case{true, 10, 1, 1}, Case{true, 10, 0, 0}, Case{true, 61, 0, 3}}) {
        // One game serves all the cases, so each first opens or clears the local window. The start
        // time and count are then overwritten as if the backend had sent them, which is why the
        // order matters.
        game.run([&, &ads = adsOf(game)] {
            c.localWindow ? ads.coin.ResetTimeForVideoAds() : ads.coin.refill();
            ads.coin.startTime = serverCorrectedNow().plusMinutes(-c.startedMinutesAgo);
            ads.coin.adCounter = c.backendCount;
            ads.ImplementServerValue();
        });
        // Without a local window the backend's 1 is ignored and 3 remain. With one, its count
        // holds until the hour is over: at 61 minutes there are 3 again.
        EXPECT_EQ(useUp(game, videoCoin), c.videosLeft);
    }
}

TEST_F(Videos, TheCoinsOfAVideoArePaidOnceWhateverInterruptsThem) {
    HeadlessGame& game = arrive();
    // The second interruption starts a payment of its own, so 500 for the video and 500 for the
    // gift make 1000.
    const std::pair<Callback, int> interruptions[] = {
        {[&] { game.run([] { app().scenes().load(scene::kMainMenu); }); }, 500},
        {[&] { game.run([&] { adsOf(game).start(AddAnimationCoins(OtherCoins::FreeGift)); }); }, 1000},
        {[&] { game.kill(), game.start(), settle(game); }, 500},
    };
    for (const auto& [interrupt, gain] : interruptions) {
        const int before = walletOf(game).coins();
        ASSERT_TRUE(offer(game, videoCoin));
        watchAd(game);
        // The coins are still on their way here, so the interruption falls between the video and
        // its payment.
        EXPECT_EQ(walletOf(game).coins(), before);
        interrupt();
        game.wait(3);
        EXPECT_EQ(walletOf(game).coins(), before + gain);
        EXPECT_EQ(game.prefs().getInt(pref::kOtherCoinsPending), 0);
    }
    EXPECT_THAT(eventsOf(game, "video_rewards"),
                ElementsAre(R"({"Video_Rewards":"coins_1"})", R"({"Video_Rewards":"coins_2"})",
                            R"({"Video_Rewards":"coins_3"})"));
}

}  // namespace
}  // namespace tallowby
