/*
 * Checks when behaviours are created, shown, started, hidden and destroyed, and how frames and
 * physics steps drive them. Tracer writes each moment with its node's name into a trace owned by
 * the fixture, so a test can compare the whole order; Stepper counts its calls and can be made to
 * throw. Tests act inside game.run() and let time pass between such calls.
 */
#include "support/game_test.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Behaviour, public Singleton<Tracer> {
public:
    Tracer(Node& node, Trace& trace) : Behaviour(node), trace_(trace) { note("created"); }
    ~Tracer() override { note("destroyed"); }

private:
    void onShow() override { note("shown"); }
    void onStart() override { note("started"); }
    void onHide() override { note("hidden"); }
    void note(const std::string& moment) { trace_.push_back(node().name() + " " + moment); }

    Trace& trace_;
};

struct Stepper : Behaviour {
    using Behaviour::Behaviour;

    // Takes at most one call's worth of back presses per step, so presses made together are drawn
    // out over several steps.
    void onPhysicsStep() override {
        ++steps;
        backPresses += app().input().takeBackPress();
    }
    void onFrame() override {
        // Counted before the throw, so a failing Stepper still shows how often it was called.
        ++frames;
        if (failing) throw std::runtime_error("broken");
    }

    int steps = 0;
    int frames = 0;
    int backPresses = 0;
    bool failing = false;
};

class Lifecycle : public GameTest {
protected:
    HeadlessGame& launchEmpty(int fps = 60) {
        return launch({.fps = fps, .firstScene = [](Node&) {}});
    }
    // The lambda names its return type because a deduced one would drop the reference and return a
    // T by value.
    template <class T>
    T& attachTo(HeadlessGame& game) {
        return game.run([]() -> T& { return app().scenes().scene().attach<T>(); });
    }

    Trace trace;
};

TEST_F(Lifecycle, AllAreCreatedBeforeAnyIsShownAndManagersComeFirst) {
    HeadlessGame& game = launch({.firstScene = [this](Node& root) {
        root.add({.name = "scene"}).attach<Tracer>(trace);
        app().scenes().persistent().add({.name = "kept"}).attach<Tracer>(trace);
        root.add({.name = "late", .hidden = true}).attach<Tracer>(trace);
    }});
    // The hidden node is created but neither shown nor started. The exchange empties the trace, so
    // the later checks see only what the load causes.
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("scene created", "kept created", "late created", "kept shown", "scene shown",
                            "kept started", "scene started"));

    game.run([] {
        app().scenes().define("Other", [](Node&) {});
        app().scenes().load("Other");
    });
    EXPECT_TRUE(trace.empty()) << "a load waits for the end of the frame";
    game.frame();
    // Hiding comes before the first destruction. The node late was never shown, so it has no
    // hidden entry, and the persistent node outlives the change of scene.
    EXPECT_THAT(trace, ElementsAre("scene hidden", "late destroyed", "scene destroyed"));
    // The kept Tracer is still alive after the load and its destructor writes to trace, so the
    // game is ended while trace still exists.
    game.kill();
}

TEST_F(Lifecycle, DestroyingEndsJobsSubscriptionsAndHandlesAtOnce) {
    HeadlessGame& game = launchEmpty();
    Event<> event;
    int calls = 0;
    game.run([&] {
        Node& parent = app().scenes().scene().add({});
        Tracer& tracer = parent.add({}).attach<Tracer>(trace);
        const Ref<Tracer> handle(tracer);
        // The job, the subscription and the guarded callback share one counter: a single call
        // through any of them after destroy() breaks the test. Destroying the parent must reach
        // the child that owns them.
        tracer.every(0, 0.1, [&] { ++calls; });
        tracer.listen(event, [&] { ++calls; });
        const auto late = tracer.whileAlive([&] { ++calls; });
        parent.destroy();
        event.raise();
        late();
        EXPECT_FALSE(handle);
    });
    game.wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game.run([] { return Tracer::find(); }), nullptr);
}

TEST_F(Lifecycle, PhysicsStepsAtFiftyHertzAndSeesEachBackPressOnceAtAnyFrameRate) {
    // At 10 frames a second one frame holds 5 steps, and at 144 many frames hold none. A press
    // that was only looked at could therefore count five times or be missed. The 0.5 s gives 25
    // steps for the 7 presses.
    for (const int fps : {10, 30, 60, 144}) {
        HeadlessGame& game = launchEmpty(fps);
        const Stepper& stepper = attachTo<Stepper>(game);
        game.wait(2);
        EXPECT_EQ(stepper.steps, 100) << fps;
        for (int press = 0; press < 7; ++press) game.back();
        game.wait(0.5);
        EXPECT_EQ(stepper.backPresses, 7) << fps;
        game.kill();
    }
}

TEST_F(Lifecycle, AnErrorDropsItsOwnStepOnly) {
    expectDroppedSteps();
    HeadlessGame& game = launchEmpty();
    Stepper& broken = attachTo<Stepper>(game);
    const Stepper& sound = attachTo<Stepper>(game);
    broken.failing = true;
    game.wait(0.5);
    // 0.5 s at 60 frames a second is 30 frames: the throwing behaviour is called again each frame,
    // and its neighbour misses none.
    EXPECT_EQ(broken.frames, 30);
    EXPECT_EQ(sound.frames, 30);
    EXPECT_TRUE(game.logged("broken"));
}

TEST_F(Lifecycle, TwoGamesShareNothing) {
    HeadlessGame& first = launchEmpty();
    HeadlessGame& second = launchEmpty();
    // runWide holds a value for one game, so what the first game sets must not show in the second.
    first.run([] { runWide<std::string>() = "first"; });
    EXPECT_EQ(second.run([] { return runWide<std::string>(); }), "");
}

}  // namespace
}  // namespace tallowby
