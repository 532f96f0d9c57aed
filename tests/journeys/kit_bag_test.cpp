#include "collection/bats/catalogue.h"
#include "contracts/scenes.h"
#include "player/record/game.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

class KitBagJourney : public GameTest {
protected:
    static void press(HeadlessGame& game, std::string_view button) {
        game.waitFor(button);
        game.wait(0.6);
        game.tap(button);
    }

    /// The id of the last bat in the catalogue that is unlocked.
    static int newestBatOf(HeadlessGame& game) {
        return game.run([] {
            int newest = 0;
            for (const Bat& bat : BatNGlovesUpgradeManager::instance().batsData) {
                if (!bat.isLock) newest = bat.batId;
            }
            return newest;
        });
    }
};

TEST_F(KitBagJourney, AWinBringsABagWhoseBatGoesOutToBat) {
    HeadlessGame& winner = reachMainPanel(launch(returningPlayer()));
    HeadlessGame& loser = reachMainPanel(launch(returningPlayer({.seed = 2})));
    startMatch(winner, loser);
    playOut(awaitMatch(winner, loser), HitType::Two, HitType::Zero);
    ASSERT_EQ(resultShownOn(winner), "win");
    for (HeadlessGame* game : {&winner, &loser}) {
        game->wait(6);
        game->back();
        reachMainPanel(*game);
    }
    EXPECT_FALSE(loser.sees("lockStateTimerText"));
    loser.quit();

    press(winner, "ClickOnBag:0");
    press(winner, "UnlockBag");
    // Keeps the bat that he already owns out of the common pool, whatever the seed.
    winner.run([] { SaveLoad::savedGames().setRandomListBatsID("1,2,3,4,1"); });
    winner.quit();
    simulation.wait(5 * 60);
    winner.start();
    reachMainPanel(winner);

    press(winner, "ClickOnBag:0");
    for (int card = 0; card < 3; ++card) {
        press(winner, "OpenBag");
        winner.wait(0.6);
    }
    press(winner, "Close_BagOpenPanel");
    const int batId = newestBatOf(winner);
    ASSERT_NE(batId, 0);

    press(winner, "OpenBatSystem");
    press(winner, "SelectBat:" + std::to_string(batId));
    winner.back();
    press(winner, "Button_Challenge");
    press(winner, "TranslateEnergy");
    winner.waitForScene(scene::kChallenge);
    EXPECT_THAT(folderOf(winner).read("analytics.jsonl"),
                testing::HasSubstr("\"Bat_selected\":\"bat_" + std::to_string(batId)));
}

}  // namespace
}  // namespace tallowby
