/*
 * Tests the displays of the player's progress: the level-up popup with its flying rewards, the
 * page carousel, the energy line and the player card. Each test builds a small scene around one
 * display, changes the wallet or the profile inside game.run, and then reads texts, visibility and
 * positions off the nodes. The reward tests also follow the money, as the wallet must end up right
 * however the animation ends.
 */
#include "frame/persistent_objects.h"
#include "player/displays/coin_adder.h"
#include "player/displays/level_up_data_show.h"
#include "player/displays/player_card_viewer.h"
#include "player/displays/slider_manager.h"
#include "player/displays/wallet_pills.h"
#include "player/player_fixture.h"

namespace tallowby {
namespace {

class DisplaysTest : public PlayerTest {
protected:
    /// Level 1 has just been completed for 200 coins and 5 diamonds, and its popup is up.
    HeadlessGame& launchLevelUp() {
        HeadlessGame& game = launchBare({.firstScene = [this](Node& root) {
            addWalletPills(root, {.at = {300, 40}, .anchor = anchor::kTop});
            popup = &root.add(wholeParent("LevelUpPanel", true)).attach<LevelUpDataShow>();
        }});
        game.run([&] {
            // The 25 points added next pass the 20 that the first level needs, which earns its 200
            // coins and 5 diamonds.
            wallet().setXPDATA({{20, 0, 200, 5}, {50, 1, 300, 6}});
            wallet().AddXp(25);
            popup->node().show();
        });
        game.wait(1);
        return game;
    }
    // Coins and diamonds fly under the same node name, so only the art tells them apart.
    static int flying(HeadlessGame& game, std::string_view art) {
        return static_cast<int>(std::ranges::count_if(game.look(), [&](const NodeReport& node) {
            return node.name == "coinAnim" && node.text == art;
        }));
    }

    // Belongs to the scene of the latest launch, so it must not be used once that scene has been
    // replaced.
    LevelUpDataShow* popup = nullptr;
};

TEST_F(DisplaysTest, AClaimFliesTheRewardAndCreditsItASecondLater) {
    HeadlessGame& game = launchLevelUp();
    EXPECT_EQ(game.text("playerXPText"), "2");
    EXPECT_EQ(game.text("coinObject"), "200");
    game.run([&] {
        // Claimed twice and then hidden: the second call must not pay again, and hiding the popup
        // must not stop the payment.
        popup->AnimationPlay();
        popup->AnimationPlay();
        popup->node().hide();
    });
    game.wait(0.9);
    EXPECT_EQ(flying(game, "icons/coin"), 20);
    EXPECT_EQ(flying(game, "icons/diamond"), 20);
    // Still the old total, as the coins are in the air and the second is not yet over.
    EXPECT_EQ(game.text("coinValueText"), "3000");

    game.wait(1);
    // A third claim, after the payment, must add nothing either: the totals rise by 200 and 5
    // once.
    game.run([&] { popup->AnimationPlay(); });
    game.wait(2);
    EXPECT_EQ(game.text("coinValueText"), "3200");
    EXPECT_EQ(game.text("diamondsValueText"), "55");
    EXPECT_FALSE(game.sees("coinAnim"));
    // The coins that flew have gone back to the pool and can be used again.
    EXPECT_EQ(game.run([] { return LevelUpCoinAdder::instance().idleCoins(); }), 100);
}

TEST_F(DisplaysTest, ALevelsRewardIsPaidOnceWhateverEndsItsPopupOrItsClaim) {
    // With no server to answer, the totals can only come from what the game itself has saved.
    stopServer();
    const auto toMenu = [](HeadlessGame& game) { game.run([] { app().scenes().load("MainMenu"); }); };
    const auto killAndReturn = [&](HeadlessGame& game) {
        // A kill and return with no time passing; the menu is loaded afterwards.
        comeBackAfter(game, 0);
        toMenu(game);
    };
    const std::function<void(HeadlessGame&)> interruptions[] = {
        toMenu, [](HeadlessGame& game) { game.run(fullRestart); }, killAndReturn};
    for (const bool claimed : {true, false}) {
        for (const auto& interrupt : interruptions) {
            HeadlessGame& game = launchLevelUp();
            if (claimed) game.run([&] { popup->AnimationPlay(); });
            // Within the second between a claim and its credit, so the interruption hits a payment
            // that is still due.
            game.wait(0.4);
            // The first pass shows that the interruption did not lose the reward, the second that
            // starting again from the saved state does not pay it twice. Both must find 3000 + 200
            // coins and 50 + 5 diamonds.
            for (const auto& next : {interrupt, std::function(killAndReturn)}) {
                next(game);
                game.wait(2);
                EXPECT_EQ(game.run([] { return std::pair(wallet().coins(), wallet().diamonds()); }),
                          std::pair(3200, 55))
                    << "claimed: " << claimed;
            }
            game.quit();
        }
    }
}

TEST_F(DisplaysTest, OnlyTheCounterThatIsReachedFirstShakes) {
    HeadlessGame& game = launchBare();
    Node* coins = nullptr;
    Node* diamonds = nullptr;
    game.run([&] {
        coins = &app().scenes().scene().add({.at = {300, -200}});
        diamonds = &app().scenes().scene().add({});
        CoinAdder& adder = CoinAdder::instance();
        adder.setEndPoint(EffectType::TYPE_COIN_INGAME, *coins);
        adder.setEndPoint(EffectType::TYPE_STAR_MAINMENU, *diamonds);
        adder.addCoin({}, 1, EffectType::TYPE_COIN_INGAME);
        adder.addCoin({}, 1, EffectType::TYPE_STAR_MAINMENU);
    });
    // A shake shows as a scale other than 1. The other counter must then stay still for a whole
    // second, by the end of which the first has settled back to 1.
    ASSERT_TRUE(game.waitUntil([&] { return coins->scale().x != 1; }, 1.2));
    EXPECT_FALSE(game.waitUntil([&] { return diamonds->scale().x != 1; }, 1));
    EXPECT_EQ(coins->scale().x, 1);
}

TEST_F(DisplaysTest, TheCarouselTurnsByArrowsAndLongSwipes) {
    SliderManager* slider = nullptr;
    Node* pages = nullptr;
    HeadlessGame& game = launchBare({.firstScene = [&](Node& root) {
        pages = &root.add({});
        slider = &root.attach<SliderManager>(
            *pages, std::vector<Vec2>{{0, 0}, {-500, 0}, {-1000, 0}},
            root.add<Button>({.name = "MoveLeft", .at = {-500, 0}, .size = {60, 60}}),
            root.add<Button>({.name = "MoveRight", .at = {500, 0}, .size = {60, 60}}));
    }});
    // There is no page before the first, so a swipe to the right must do nothing.
    game.drag({600, 100}, {800, 100});
    // The sideways part only equals the least distance, which is not enough, and the long way down
    // must not make up for it.
    game.drag({600, 100}, {600 - slider->minSwipeDistX, 500});
    EXPECT_EQ(slider->currentstate(), 0);
    EXPECT_FALSE(game.sees("MoveLeft"));

    // The swipe of 200 turns to the second page and the arrow to the third, at -1000. The arrow
    // that would lead past an end is hidden.
    game.drag({600, 100}, {400, 100});
    game.tap("MoveRight");
    game.wait(0.6);
    EXPECT_EQ(pages->position().x, -1000);
    EXPECT_FALSE(game.sees("MoveRight"));
}

TEST_F(DisplaysTest, TheEnergyLineFollowsTheWalletAndTheClock) {
    HeadlessGame& game = launchBare({.firstScene = [](Node& root) { addEnergyPill(root, {}); }});
    EXPECT_EQ(game.text("currentEnergyPlayerDetailsText"), "10/10");
    game.run([] { wallet().ReduceEnergy(3); });
    game.wait(1.5);
    EXPECT_EQ(game.text("currentEnergyPlayerDetailsText"), "7/10");
    // 15:00 less the 1.5 seconds waited is 14:58.5, and the fraction is cut off.
    EXPECT_EQ(game.text("energyTimeLeftText"), "14:58");
}

TEST_F(DisplaysTest, ACardShowsThePlayerOrWhateverAnOpponentClaims) {
    HeadlessGame& game = launchBare();
    game.run([] {
        profile().addToCareer({.challengesCleared = 3});
        Node& root = app().scenes().scene();
        root.add<PlayerCardViewer>(wholeParent());
        auto& opponent = root.add<PlayerCardViewer>(wholeParent(), true);
        // An opponent's card can hold any number: a country outside the list gets the empty flag
        // instead of failing, and the city, which is not given, stays hidden.
        opponent.setCard({.image = playerDefaultImage(3), .name = "Ben", .country = 99});
        opponent.HandleAction({});
    });
    game.wait(0.5);
    EXPECT_EQ(game.text("playerTotalChallengeClearedWins"), "Challenge Cleared : 3");
    EXPECT_EQ(game.text("opponentName"), "Ben");
    EXPECT_EQ(game.text("opponentImage"), "avatars/3");
    EXPECT_EQ(game.text("opponentCountry"), "flags/none");
    EXPECT_FALSE(game.sees("opponentCity"));
}

}  // namespace
}  // namespace tallowby
