/*
 * Dresses a batsman figure in a headless game and compares its animator parameters, look, tint and
 * pose with what each side, country or moment should give. Every test enters through launchGround,
 * whose first scene builds the figure and its ChangeTheColor. Changes are then made inside run,
 * and waits let game time pass before the results are read. The later tests are sequences, so
 * their steps depend on the state that the earlier steps left behind.
 */
#include "contracts/game_events.h"
#include "contracts/game_properties.h"
#include "player/look/change_the_color.h"
#include "player/look/set_jersey_color.h"
#include "player/profile/player_profile_manager.h"
#include "support/game_test.h"

namespace tallowby {
namespace {

class BatsmanLookTest : public GameTest {
protected:
    HeadlessGame& launchGround() {
        // The figure gets its ChangeTheColor here, so ChangeTheColor::instance() can be used by a
        // test once the launch has built this scene.
        return launch({.firstScene = [this](Node& root) {
            root.attach<PlayerProfileManager>();
            figure = &root.add<BatsmanFigure>({});
            figure->attach<ChangeTheColor>(*figure);
        }});
    }

    // Not owned: the node belongs to the scene's tree. It is null until a launch has built the
    // scene, and each further launch points it at that game's new figure.
    BatsmanFigure* figure = nullptr;
};

TEST_F(BatsmanLookTest, WearsTheKitOfHisSide) {
    // Inputs first, then the expected results. A country goes into SelectTeam beside a fixed 25,
    // as in 3 and 25. Any other side puts 10 there and its own number into SelectStateTeam, as in
    // 10 and 3. Team -1 and country 50 still reach the animator unchanged but wear the default
    // primary. Country 51 sets both numbers to 0 and raises White instead.
    const struct {
        bool isCountry;
        int team, selectTeam, selectStateTeam;
        bool white;
        Color primary;
    } cases[] = {
        {true, 3, 3, 25, false, rgb(0x0a7a58)},           {false, 3, 10, 3, false, rgb(0x1668c9)},
        {false, 0, 10, 0, false, rgb(0x0e9fb5)},          {false, -1, 10, -1, false, BatsmanLook{}.primary},
        {true, 50, 50, 25, false, BatsmanLook{}.primary}, {true, 51, 0, 0, true, rgb(0xfaf6ea)},
    };
    for (const auto& side : cases) {
        SCOPED_TRACE(side.team);
        // Each row gets a newly launched game, so no parameter left by the row before can make
        // this one pass.
        launchGround().run([&] { ChangeTheColor::instance().ChangeDress(side.isCountry, side.team, true); });
        EXPECT_EQ(figure->animator().getInteger("SelectTeam"), side.selectTeam);
        EXPECT_EQ(figure->animator().getInteger("SelectStateTeam"), side.selectStateTeam);
        EXPECT_EQ(figure->animator().getBool("White"), side.white);
        EXPECT_EQ(figure->look().primary, side.primary);
    }
}

TEST_F(BatsmanLookTest, TurnsRedForTheOpponentAndBackAgain) {
    HeadlessGame& game = launchGround();
    // False as the last argument dresses the figure as the opponent. This changes both the tint of
    // fullRun and the colours of the look.
    game.run([] { ChangeTheColor::instance().ChangeDress(true, 2, false); });
    EXPECT_TRUE(game.sees("fullRun"));
    EXPECT_EQ(figure->fullRun().tint(), ChangeTheColor::opponentColor);
    EXPECT_EQ(figure->look().primary, rgb(0xd81e3c));

    // The way back must also undo both: the primary goes from 0xd81e3c to 0xffd21f along with the
    // tint.
    game.run([] { ChangeTheColor::instance().ChangeMyColor(true); });
    EXPECT_EQ(figure->fullRun().tint(), ChangeTheColor::myColor);
    EXPECT_EQ(figure->look().primary, rgb(0xffd21f));
}

TEST_F(BatsmanLookTest, FreezesASecondAfterDressingAndSwingsOnceReleased) {
    HeadlessGame& game = launchGround();
    game.run([] { ChangeTheColor::instance().ChangeDress(true, 0, true); });
    // The freeze is due one second after dressing, so it is looked for on both sides of that
    // moment: not yet at 0.9 s, in force by 1.1 s.
    game.wait(0.9);
    EXPECT_FALSE(figure->animator().isFrozen());
    game.wait(0.2);
    // Sampled at 1.1 s and compared at 1.5 s. The match is exact because a frozen pose may not
    // drift at all.
    const Vec2 frozenAt = figure->pose().grip;
    game.wait(0.4);
    EXPECT_EQ(figure->pose().grip, frozenAt);

    game.run([&] {
        // Playback is released along with setting hitBall; the swing can only be seen once the
        // pose moves again.
        figure->animator().stopPlayback();
        figure->animator().setBool("hitBall", true);
    });
    game.wait(1);
    // hitBall is still true a full second later, so this reads the end of the swing and not a
    // moment in passing.
    EXPECT_LT(figure->pose().batAngle, -150) << "the finish is held";

    game.run([&] {
        // Clearing hitBall and setting normal brings the bat back to between 5 and 35 degrees
        // within 0.6 s.
        figure->animator().setBool("hitBall", false);
        figure->animator().setBool("normal", true);
    });
    game.wait(0.6);
    EXPECT_NEAR(figure->pose().batAngle, 20, 15);

    // Drawing is what loads the pictures, and a missing one fails the test as a dropped step.
    game.shot(folderOf(game).path() + "/batsman.png");
}

TEST_F(BatsmanLookTest, FollowsTheProfileCountryAFrameLaterAndOnlyWhileShown) {
    HeadlessGame& game = launchGround();
    game.run([&] { figure->attach<SetJerseyColor>(*figure); });
    game.wait(0.1);
    EXPECT_EQ(figure->look().secondary, rgb(0xff9933));
    // Picks a country and proves the delay: the look must be untouched when run returns, and the
    // 0.1 s wait then gives it time to change. Callers can read the new look straight afterwards.
    const auto choose = [&](int country) {
        const BatsmanLook before = figure->look();
        game.run([&] {
            // The country is stored before CountrySelected is raised, so whoever reacts to the
            // event finds the new value.
            PlayerProfileManager::instance().setPlayerSelectedCountry(country);
            GameEvents::CountrySelected();
        });
        EXPECT_EQ(figure->look(), before);
        game.wait(0.1);
    };

    // The order of the rows matters. Those for -1 and 10 name no country: they expect the default
    // primary but the same code ZA and skin group 2 as the row for 6 just before them.
    const struct {
        int country;
        const char* code;
        Color primary;
        int skinGroup;
    } cases[] = {
        {4, "NZ", rgb(0x2a2e3a), 1},          {9, "AF", rgb(0x2f8df0), 0},
        {6, "ZA", rgb(0x1fa64d), 2},          {-1, "ZA", BatsmanLook{}.primary, 2},
        {10, "ZA", BatsmanLook{}.primary, 2},
    };
    for (const auto& side : cases) {
        SCOPED_TRACE(side.country);
        choose(side.country);
        EXPECT_EQ(game.run(GameProperties::sCountryCode), side.code);
        EXPECT_EQ(figure->look().primary, side.primary);
        EXPECT_EQ(figure->look().skinGroup, side.skinGroup);
    }

    // While the figure is hidden, picking country 2 leaves skin group 2 from the loop in place.
    // Showing it again is enough to bring in group 1, with no second event.
    game.run([&] { figure->hide(); });
    choose(2);
    EXPECT_EQ(figure->look().skinGroup, 2);
    game.run([&] { figure->show(); });
    game.wait(0.1);
    EXPECT_EQ(figure->look().skinGroup, 1);

    // The new figure is given neither SetJerseyColor nor ChangeTheColor, so its look can only come
    // from what new figures start with.
    const BatsmanLook elsewhere = game.run([&] { return figure->parent()->add<BatsmanFigure>({}).look(); });
    EXPECT_EQ(elsewhere, figure->look()) << "every later batsman starts in the same look";
}

}  // namespace
}  // namespace tallowby
