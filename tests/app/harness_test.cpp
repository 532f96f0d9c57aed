#include <gtest/gtest-spi.h>

#include <cmath>
#include <optional>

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
    void onPhysicsStep() override {
        if (app().input().takeBackPress()) count("back");
    }
    void onPause() override { count("paused"); }
};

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

/// Holds any quit from its start for at most `limit` seconds, and lets go after `releaseAfter`, when
/// that is given. It notes how long a quit was held.
class Holder : public Behaviour {
public:
    Holder(Node& node, double limit, std::optional<double> releaseAfter)
        : Behaviour(node), limit_(limit), releaseAfter_(releaseAfter) {}

private:
    void onStart() override {
        hold_ = app().holdQuit(limit_);
        heldFrom_ = frameTime().real;
    }
    void onFrame() override {
        if (releaseAfter_ && frameTime().reached(heldFrom_ + *releaseAfter_, true)) hold_.release();
    }
    void onQuit() override {
        prefs().setInt("heldMillis", static_cast<int>(std::lround((frameTime().real - heldFrom_) * 1000)));
    }

    double limit_;
    std::optional<double> releaseAfter_;
    QuitHold hold_;
    double heldFrom_ = 0;
};

TEST_F(Harness, AQuitWaitsForWhatHoldsItAndNoLonger) {
    struct Case {
        double limit;
        std::optional<double> releaseAfter;
        bool paused;
        double heldSeconds;
    };
    for (const Case& held : {
             Case{.limit = 1, .releaseAfter = {}, .paused = false, .heldSeconds = 1},
             Case{.limit = 3, .releaseAfter = 0.5, .paused = false, .heldSeconds = 0.5},
             Case{.limit = 60, .releaseAfter = {}, .paused = false, .heldSeconds = App::kLongestQuitHold},
             // A paused game is resumed to finish, its time having stood still meanwhile.
             Case{.limit = 1, .releaseAfter = {}, .paused = true, .heldSeconds = 1},
             // Released before the quit comes, it holds nothing.
             Case{.limit = 3, .releaseAfter = 0, .paused = false, .heldSeconds = 0},
         }) {
        SCOPED_TRACE(testing::Message() << held.limit << " s, released after "
                                        << held.releaseAfter.value_or(-1) << (held.paused ? ", paused" : ""));
        HeadlessGame& game =
            launch({.firstScene = [&](Node& root) { root.attach<Holder>(held.limit, held.releaseAfter); }});
        game.frame();
        if (held.paused) {
            game.pause();
            game.wait(5);
        }
        game.quit();
        game.start();
        // Within two frames of it, the frame of the quit and the one that took the hold.
        EXPECT_NEAR(game.prefs().getInt("heldMillis"), held.heldSeconds * 1000, 2000.0 / 60);
    }
}

TEST_F(Harness, GamesShareOneClockEachAtItsOwnRateAndSize) {
    HeadlessGame& slow = launch({.pixels = {1024, 768}, .fps = 30, .firstScene = buildBench});
    HeadlessGame& fast = launch({.pixels = {1680, 720}, .fps = 240, .firstScene = buildBench});
    slow.wait(2);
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
    game.type(" Zoë ");
    EXPECT_EQ(game.text("field"), " Zoë ");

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
    EXPECT_NONFATAL_FAILURE(TearDown(), "on purpose");
    expectDroppedSteps();
}

}  // namespace
}  // namespace tallowby
