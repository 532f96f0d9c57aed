/*
 * Checks timed calls, coroutine tasks and tweens by running a headless game at 60 frames a second.
 * The fixture launches the game with an empty first scene; each test starts work on that scene's
 * root, lets time pass with wait(), then looks at counters, at the moments noted by tasks or at
 * the node itself.
 */
#include "engine/tweens.h"
#include "support/game_test.h"

namespace tallowby {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class Jobs : public GameTest {
protected:
    template <class Code>
    auto onRoot(Code code) {
        return game.run([&] { return code(app().scenes().scene()); });
    }

    Task mark(double wait) {
        co_await seconds(wait);
        moments.push_back(frameTime().game - start);
    }

    Task markTwiceThenFail() {
        Task first = mark(1);
        co_await first;
        Task second = mark(0.5);
        co_await second;
        throw std::runtime_error("broken");
    }

    Task cancelSelf() {
        // Cancelling must not free the frame of the running coroutine: held is read after
        // cancel(), and its size becomes the one entry that the test counts.
        const std::string held = "a local that must outlive the cancellation";
        co_await nextFrame();
        handle.cancel();
        moments.push_back(static_cast<double>(held.size()));
        co_await nextFrame();
        ADD_FAILURE() << "resumed after being cancelled";
    }

    HeadlessGame& game = launch({.fps = 60, .firstScene = [](Node&) {}});
    // Declared after game, because members are initialised in order and this one reads the game's
    // clock.
    const double start = game.app().time().game;
    std::vector<double> moments;
    JobHandle handle;
};

TEST_F(Jobs, ARepeatedCallKeepsItsCadenceBetweenFrames) {
    int calls = 0;
    // First at 0.5 s, then every 0.11 s: (11.55 - 0.5) / 0.11 = 100.45, so 100 more calls and 101
    // in all. Rounding each gap up to 7 whole frames would give 95.
    handle = onRoot([&](Node& root) { return root.every(0.5, 0.11, [&] { ++calls; }); });
    game.wait(11.55);
    EXPECT_EQ(calls, 101);
    handle.cancel();
    game.wait(1);
    EXPECT_EQ(calls, 101);
}

TEST_F(Jobs, TasksNestAndAnErrorEndsOnlyTheTask) {
    expectDroppedSteps();
    handle = onRoot([&](Node& root) { return root.start(markTwiceThenFail()); });
    game.wait(2);
    EXPECT_THAT(moments, ElementsAre(DoubleNear(1, 1e-6), DoubleNear(1.5, 1e-6)));
    EXPECT_FALSE(handle.active());
}

TEST_F(Jobs, ATaskMayCancelItself) {
    handle = onRoot([&](Node& root) { return root.start(cancelSelf()); });
    game.wait(1);
    EXPECT_EQ(moments.size(), 1u);
}

TEST_F(Jobs, TimeScaleStopsGameTimeAndAPauseStopsBoth) {
    bool scaled = false, real = false;
    onRoot([&](Node& root) {
        app().setTimeScale(0);
        root.after(1, [&] { scaled = true; });
        root.afterReal(1, [&] { real = true; });
    });
    game.pause();
    game.wait(5);
    game.resume();
    // Only 0.5 s has passed outside the pause; the next wait makes it 1.5 s, beyond the 1 s delay.
    game.wait(0.5);
    EXPECT_FALSE(real);
    game.wait(1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
}

TEST_F(Jobs, ATweenReplacesTheOneOfItsIdAndEndsExactly) {
    bool firstDone = false;
    Node* node = onRoot([&](Node& root) {
        Node& moved = root.add({});
        // Replaced by the next move, so its callback never runs although the wait outlasts its 2
        // s.
        tweens::move(moved, {500, 0}, {.seconds = 2}, [&] { firstDone = true; });
        tweens::move(moved, {0, 80}, {.seconds = 0.33, .ease = Ease::OutBack});
        tweens::fade(moved, 0, {.seconds = 1});
        return &moved;
    });
    game.wait(3);
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(node->position(), (Vec2{0, 80}));
    EXPECT_EQ(node->opacity(), 0);
}

}  // namespace
}  // namespace tallowby
