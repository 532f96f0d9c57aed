/*
 * Checks the timed rewards, the energy refill and the free coins, by moving a simulated clock and
 * reading the clocks' texts and the wallet. A bare game shows "Fetching" until startClocks() has
 * run, so tests call it after a launch and again after a return. Looking at a text can itself
 * complete a period, so the order of text() and the reads of the wallet matters.
 */
#include <variant>

#include "player/player_fixture.h"

namespace tallowby {
namespace {

constexpr int kEnergy = TimerRewardsEngine::ENERGY;
constexpr int kCoins = TimerRewardsEngine::COINS;
constexpr double kMinute = 60;

class ClocksTest : public PlayerTest {
protected:
    /// As the server-time and welcome replies do.
    static void startClocks(HeadlessGame& game) {
        game.run([] {
            clocks().ReInit();
            clocks().SetStatus();
            clocks().ServerValueGetReCallInit();
        });
    }
    HeadlessGame& launchRunning(const GameSetup& setup = {}) {
        HeadlessGame& game = launchBare(setup);
        startClocks(game);
        return game;
    }
    static std::string text(HeadlessGame& game, int clock) {
        return game.run([=] { return clocks().getCurrentTimeText(clock); });
    }
    static int energy(HeadlessGame& game) {
        return game.run([] { return wallet().energy(); });
    }
};

// The period picks the form: minutes and seconds for 15 minutes, hours as well for 61. A day or
// more left is given in whole days whatever the period, so 50 hours read "2 days". Fractions of a
// second are cut off (7999 ms is 7 s), and a time that has run out shows zero.
TEST(DurationText, TakesItsFormFromThePeriod) {
    constexpr auto kMin = MILLIES_IN_MIN;
    constexpr auto kHour = MILLIES_IN_HOUR;
    const std::tuple<std::int64_t, std::int64_t, const char*> cases[] = {
        {7999, 30000, "00:07"},
        {14 * kMin + 5000, 15 * kMin, "14:05"},
        {5000, 61 * kMin, "00:00:05"},
        {3 * kHour - 1, 3 * kHour, "02:59:59"},
        {33 * kHour, 3 * kHour, "1 day"},
        {50 * kHour, 3 * kHour, "2 days"},
        {-5000, 0, "00:00"},
    };
    for (const auto& [left, period, text] : cases) EXPECT_EQ(durationText(left, period), text);
}

TEST_F(ClocksTest, EnergyRefillsFromTheFirstSpendUntilItIsFull) {
    HeadlessGame& game = launchRunning();
    // Time spent with full energy must not count towards a later refill.
    simulation.clock().advance(100 * kMinute);
    EXPECT_EQ(text(game, kEnergy), "Full");

    game.run([] { wallet().ReduceEnergy(1); });
    simulation.clock().advance(5 * kMinute);
    // The second spend leaves the running period alone: five of its 15 minutes are gone, so ten
    // remain. Four points are missing by now, which takes 10 + 3 * 15 = 55 minutes.
    game.run([] { wallet().ReduceEnergy(3); });
    EXPECT_EQ(text(game, kEnergy), "10:00");
    EXPECT_EQ(game.run([] { return clocks().ReimingEnergyTime(); }), 55 * 60);

    // Forty minutes after the first spend hold two whole periods, so 6 becomes 8. The next period
    // begins at this look, which is why it shows the full 15:00.
    simulation.clock().advance(35 * kMinute);
    EXPECT_EQ(text(game, kEnergy), "15:00");
    EXPECT_EQ(energy(game), 8);

    // Time for 66 refills, but the energy stops at its maximum of 10.
    simulation.clock().advance(1000 * kMinute);
    EXPECT_EQ(text(game, kEnergy), "Full");
    EXPECT_EQ(energy(game), 10);
}

TEST_F(ClocksTest, EnergyRefillsWhileTheGameIsClosedAtTheServersRate) {
    HeadlessGame& game = launchRunning();
    game.run([] {
        RewardManager::instance().AssignServerValues(3);
        RewardManager::instance().AssignServerValues(0);
        wallet().ReduceEnergy(8);
    });
    comeBackAfter(game, 16 * kMinute);
    EXPECT_EQ(text(game, kEnergy), "Fetching");
    EXPECT_EQ(energy(game), 2);
    // Nothing was credited while the clocks were not started. Now the 16 minutes bring five
    // refills, from 2 to 7, where a period of 15 minutes would have brought one.
    startClocks(game);
    EXPECT_EQ(energy(game), 7);
}

TEST_F(ClocksTest, TurningTheDevicesClockForwardEarnsNothing) {
    HeadlessGame& game = launchRunning();
    game.run([] {
        wallet().ReduceEnergy(4);
        GlobalTimer::SetInit();
    });
    simulation.clock().advance(61 * kMinute);
    EXPECT_EQ(text(game, kEnergy), "Fetching");
    // The difference takes the hour back out: of the 61 minutes only one counts, so 14:00 remain
    // and no energy is added.
    game.run([] { serverClock().DifferenceTime = -MILLIES_IN_HOUR; });
    startClocks(game);
    EXPECT_EQ(text(game, kEnergy), "14:00");
    EXPECT_EQ(energy(game), 6);
}

TEST_F(ClocksTest, RefillsThatTheServerCreditedAreNotPaidAgain) {
    HeadlessGame& game = launchRunning({.preferences = {{"ServerEnergyStore", 1}}});
    game.run([] { wallet().ReduceEnergy(4); });
    simulation.clock().advance(40 * kMinute);
    // Forty minutes would hold two refills, but with the mark set this look adds none, and it
    // clears the mark.
    EXPECT_EQ(text(game, kEnergy), "15:00");
    EXPECT_EQ(energy(game), 6);
    EXPECT_EQ(game.prefs().getInt("ServerEnergyStore"), 0);
    EXPECT_EQ(sent(HTTP_STATE::UPDATE_PROFILE_ENERGY_DATA), 2);
}

// When in doubt the mark counts as claimed. Only "False" and an empty text leave the first coins
// open, while case and spaces around "True" do not matter and one damaged letter ("Trve") still
// blocks a second payment.
TEST_F(ClocksTest, ADamagedClaimMarkNeverPaysTheFirstFreeCoinsAgain) {
    const struct {
        // Lets one table hold marks stored as strings and one stored as an integer.
        std::variant<int, std::string> mark;
        bool claimed;
    } cases[] = {{"True", true}, {" tRUE ", true}, {"False", false}, {"", false},
                 {"Trve", true}, {"\x01", true},   {1, true}};
    for (const auto& [mark, claimed] : cases) {
        HeadlessGame& game = launchRunning({.preferences = {{"isFirstTimeClaimed1", mark}}});
        game.frame();
        EXPECT_EQ(game.run([] { return clocks().IsFirstTimeClaimed(kCoins); }), claimed)
            << testing::PrintToString(mark);
        text(game, kCoins);  // The first look completes a period that is over.
        EXPECT_EQ(text(game, kCoins) == "CollectNow", !claimed) << testing::PrintToString(mark);
        game.kill();
    }
}

TEST_F(ClocksTest, FreeCoinsComeAtOnceAndThenEveryThreeHours) {
    HeadlessGame& game = launchRunning();
    game.frame();
    EXPECT_EQ(text(game, kCoins), "00:00");
    // The first look finds the period over and completes it; the second shows that the coins can
    // be collected.
    EXPECT_EQ(text(game, kCoins), "CollectNow");
    game.run([&] {
        EXPECT_TRUE(RewardManager::instance().isTimerisOver);
        clocks().rewardClaimed(kCoins);
        // The start is saved as local time in milliseconds, one second back. Comparing inside the
        // same run keeps the clock from moving between the claim and the check.
        EXPECT_EQ(prefs().getString("REWARD_TIME_SERVER_freecoins"),
                  std::to_string(simulation.clock().localNow().millis - 1000));
    });
    EXPECT_EQ(text(game, kCoins), "03:00:00");
    EXPECT_FALSE(game.run([] { return RewardManager::instance().isTimerisOver; }));

    // One minute more than the three hours, spent with the game closed.
    comeBackAfter(game, 181 * kMinute);
    startClocks(game);
    EXPECT_EQ(text(game, kCoins), "CollectNow");
}

TEST_F(ClocksTest, AStartThatIsNoTimeBeginsANewPeriod) {
    // The last two are the ends of the 64-bit range, where now minus the start, or the start plus
    // the period, would overflow. The claim is marked as made, so the first free coins cannot hide
    // the new period.
    for (const char* start : {"soon", "-9223372036854775808", "9223372036854775807"}) {
        HeadlessGame& game = launchRunning(
            {.preferences = {{"REWARD_TIME_SERVER_freecoins", start}, {"isFirstTimeClaimed1", " tRUE "}}});
        EXPECT_EQ(text(game, kCoins), "03:00:00") << start;
    }
}

TEST_F(ClocksTest, TheSchedulerCompletesOnePeriod) {
    HeadlessGame& game = launchRunning();
    game.run([] {
        wallet().ReduceEnergy(4);
        app().scenes().scene().attach<TimerEnergy>().SheduleAtTime(kEnergy, 2000);
    });
    // Just past the 2000 ms of the schedule. One point arrives, from 6 to 7, although no refill
    // period has gone by on the clock.
    game.wait(2.1);
    EXPECT_EQ(energy(game), 7);
}

}  // namespace
}  // namespace tallowby
