/*
 * Follows a new player from the first run through match wins and bags to a bat upgrade, and then
 * into an innings with that bat. A second game plays the rival, and both run in one simulation
 * with a shared clock. Each win yields a bag, each bag yields cards, and the loop stops as soon as
 * some bat can be upgraded.
 */
#include "collection/bats/catalogue.h"
#include "support/match_steps.h"
#include "support/solo_steps.h"

namespace tallowby {
namespace {

/// From an empty data folder to an upgraded bat. The game is read, but moved by taps alone.
class KitBagJourney : public GameTest {
protected:
    void winByRuns() {
        startMatch(player, rival);
        // Twos against noughts, so the player is sure to win.
        playOut(awaitMatch(player, rival), HitType::Two, HitType::Zero);
        goHome(player);
        goHome(rival);
    }

    /// The short way to another bag.
    void winByTheRivalsQuit() {
        startMatch(player, rival);
        press(rival, "Button_IngameHome");
        press(rival, "Button_ExitGame_Yes");
        goHome(player);
    }

    /// It unlocks while the game is closed.
    void openTheBag() {
        press(player, "ClickOnBag:0");
        press(player, "UnlockBag");
        // The clock may move only between quit and start: the bag's wait has to be reckoned from
        // the time that passed while nothing ran.
        player.quit();
        simulation.clock().advance(kUnlockSeconds);
        player.start();

        press(reachMainPanel(player), "ClickOnBag:0");
        for (int card = 0; card < kCardsInBag; ++card) {
            press(player, "OpenBag");
            player.wait(0.7);
        }
        press(player, "Close_BagOpenPanel");
    }

    std::vector<Bat> bats() {
        // Returns a copy, so a bat read earlier keeps its old level and values after an upgrade.
        return player.run([] { return BatNGlovesUpgradeManager::instance().batsData; });
    }

    std::optional<Bat> upgradableBat() {
        for (const Bat& bat : bats()) {
            if (bat.canUpgrade()) return bat;
        }
        return std::nullopt;
    }

    std::string lastBatReported() const {
        std::string last;
        for (const JsonReader& line : analyticsOf(player)) {
            if (line["event"].text() == "bat_select") last = line["params"]["Bat_selected"].text();
        }
        return last;
    }

    static constexpr int kUnlockSeconds = 5 * 60;
    static constexpr int kCardsInBag = 3;
    /// The first bat needs two bags' cards and the other four three, however the draws fall.
    static constexpr int kMostBags = 10;

    HeadlessGame& player = launch();
    // The rival gets a seed of its own and starts as a returning player, with no first run to
    // play.
    HeadlessGame& rival = launch(returningPlayer({.seed = 2}));
};

TEST_F(KitBagJourney, ANewcomerWinsHisWayToAnUpgradedBatAndBatsWithIt) {
    playFirstRun(player, "Asha");
    winAChallenge(player);
    reachMainPanel(rival);
    winByRuns();
    EXPECT_FALSE(rival.sees("lockStateTimerText"));
    openTheBag();
    // One bag is already open, so the loop adds at most nine. At worst nine bags bring one share
    // for the first bat and two for each of the other four, 1 + 4 * 2, and the tenth completes a
    // bat.
    for (int bags = 1; bags < kMostBags && !upgradableBat(); ++bags) {
        winByTheRivalsQuit();
        openTheBag();
    }
    // Throws and ends the test if no bat can be upgraded. The bat, its step and the coins must all
    // be read before the upgrade is bought.
    const Bat before = upgradableBat().value();
    const UpgradeBatLevels step = before.nextUpgrade();
    const std::string id = std::to_string(before.batId);
    const int coins = purseOf(player).coins;

    press(player, "OpenBatSystem");
    press(player, "UpgradeBat:" + id);
    press(player, "SelectBat:" + id);
    player.back();
    EXPECT_EQ(purseOf(player).coins, coins - step.upgradeCoinValue);

    // Both the new level and the selection have to survive the restart.
    player.restart();
    startAChallenge(reachMainPanel(player));
    EXPECT_EQ(lastBatReported(), "bat_" + id);
    EXPECT_EQ(bats().at(before.batId).currentBatUpgradeLevel, 2);

    awaitBall(player);
    // The expected bar is worked out from the values before the upgrade plus the step, not from
    // what the game now reports.
    const BatStats upgraded{.sixerValue = before.initialSixValue + step.upgradeSixValue,
                            .selectedBatType = before.batType};
    EXPECT_NEAR(barOf(player, HitType::Six).width(), SetUpperAndLowerBound(1, {}, upgraded).six.width(),
                0.01);
    tapInWindow(player, HitType::Six);
    player.waitFor("ballHit", 1);
}

}  // namespace
}  // namespace tallowby
