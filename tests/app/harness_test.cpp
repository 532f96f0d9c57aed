/*
 * Tests the headless game harness itself on a small scene of three buttons, a text field and a
 * hidden cover. A witness in that scene counts what happens to it in the preferences, which
 * outlive a kill or a quit, so a test can start the game again and read how the last run ended.
 */
#include <gtest/gtest-spi.h>

#include <cmath>

#include "support/game_test.h"
#include "ui/button.h"
#include "ui/input_field.h"

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Keeps what happens to it in the preferences.
class Witness : public Behaviour {
public:
    using Behaviour::Behaviour;

    static void count(const char* key) { prefs().setInt(key, prefs().getInt(key) + 1); }
    ~Witness() override { count("destroyed"); }

private:
    // Taking the press uses it up, so one press counts once however many physics steps follow.
    void onPhysicsStep() override {
        if (app().input().takeBackPress()) count("back");
    }
    void onPause() override { count("paused"); }
};

// The buttons are 200 wide and start 300 apart, which leaves gaps of 100, so a tap on one cannot
// land on its neighbour. The cover goes in last, both to lie over the rest and because a test
// finds it as the scene's last child.
void buildBench(Node& root) {
    auto& witness = root.attach<Witness>();
    const auto addButton = [&](const char* name, float x, Callback handler) {
        witness.listen(root.add<Button>({.name = name, .at = {x, 0}, .size = {200, 80}}).clicked, handler);
    };
    addButton("Count", -300, [] { Witness::count("taps"); });
    addButton("Fail", 0, [] { throw std::runtime_error("on purpose"); });
    addButton("Quit", 300, [] { app().requestQuit(); });
    root.add<InputField>({.name = "field", .at = {0, 200}, .size = {400, 60}});
    root.add({.name = "cover", .stretch = stretch::kBoth, .hidden = true}).setBlocksPointer(true);
}

using Harness = GameTest;

TEST_F(Harness, GamesShareOneClockEachAtItsOwnRateAndSize) {
    HeadlessGame& slow = launch({.pixels = {1024, 768}, .fps = 30, .firstScene = buildBench});
    HeadlessGame& fast = launch({.pixels = {1680, 720}, .fps = 240, .firstScene = buildBench});
    slow.wait(2);
    // One frame comes from the launch, and the rest from two seconds at each game's own rate: 2 *
    // 30 = 60 and 2 * 240 = 480. Waiting on the slow game moves the fast one too, and the clock
    // advances by 2000 ms once, not once per game.
    EXPECT_EQ(slow.app().time().frame, 1 + 60);
    EXPECT_EQ(fast.app().time().frame, 1 + 480);
    EXPECT_EQ(simulation.clock().utcMillis(), ManualClock::kDefaultUtcMillis + 2000);

    for (HeadlessGame* game : {&slow, &fast}) {
        game->tap("Count");
        game->back();
        EXPECT_EQ(game->prefs().getInt("taps"), 1);
        EXPECT_EQ(game->prefs().getInt("back"), 1);
    }
}

TEST_F(Harness, InputGoesThroughHitTestingAndTheFocus) {
    HeadlessGame& game = launch({.firstScene = buildBench});
    game.tap("field");
    game.type("first");
    // Typing replaces what the field held, and spaces at the ends and letters beyond ASCII come
    // through unchanged.
    game.type(" Zoë ");
    EXPECT_EQ(game.text("field"), " Zoë ");

    // Shows the cover, which then takes the tap meant for the button beneath it.
    game.run([] { app().scenes().scene().children().back()->show(); });
    game.tap("Count");
    EXPECT_FALSE(game.prefs().has("taps"));
    EXPECT_THAT([&] { game.waitFor("Absent", 1); }, ThrowsMessage<std::runtime_error>(HasSubstr("Count")));
}

TEST_F(Harness, AKillLeavesNoPartingWordsButAQuitDoes) {
    HeadlessGame& game = launch({.preferences = {{"taps", 4}}, .firstScene = buildBench});
    game.tap("Count");
    game.kill();
    game.start();
    EXPECT_EQ(game.prefs().getInt("taps"), 5);
    // Counts are never negative, so a sum of 0 means that neither callback ran. The 5 above also
    // shows that the starting preferences, with taps at 4, are not applied again by start().
    EXPECT_EQ(game.prefs().getInt("paused") + game.prefs().getInt("destroyed"), 0);

    game.tap("Quit");
    EXPECT_FALSE(game.isRunning());
    game.start();
    EXPECT_EQ(game.prefs().getInt("paused"), 1);
}

TEST_F(Harness, TheServerAnswersByTheNextFrameWhileItAndTheNetworkAreThere) {
    HeadlessGame& game = launch({.firstScene = buildBench});
    const auto reachesServer = [&] {
        const auto reply =
            game.run([] { return platform().http().send({settings().text("addresses.probePage")}); });
        // A single frame has to be enough for the reply to arrive, since its value is read
        // straight after.
        game.frame();
        return reply.value().ok();
    };
    EXPECT_TRUE(reachesServer());
    stopServer();
    EXPECT_FALSE(reachesServer());
    startServer();
    game.net(false);
    EXPECT_FALSE(reachesServer());
    game.net(true);
    EXPECT_TRUE(reachesServer());
}

TEST_F(Harness, ADroppedStepFailsTheTestEvenAfterARestart) {
    HeadlessGame& game = launch({.firstScene = buildBench});
    game.tap("Fail");
    game.restart();
    // Calls TearDown by hand to catch the one failure it should report. The framework calls it
    // again after the test, so the dropped step must be declared as expected before then.
    EXPECT_NONFATAL_FAILURE(TearDown(), "on purpose");
    expectDroppedSteps();
}

}  // namespace
}  // namespace tallowby
