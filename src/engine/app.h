#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/scene_tree.h"
#include "platform/platform.h"

namespace tallowby {

class PhysicsWorld;

struct AppOptions {
    std::uint64_t seed = 1;
    Vec2 pixels = Canvas::kReference;
    /// Overrides the frame-rate target when above 0.
    int frameRate = 0;
    /// Shows the debug buttons, tuning panels and test screens.
    bool dev = false;
    std::unique_ptr<AudioDevice> audioDevice{};
};

/// One running game: its scenes, time, input and everything run-wide. Game code reaches it through
/// app(), which is set for the duration of each call below, so several can share a thread.
class App {
public:
    App(Platform& platform, AppOptions options);
    ~App();

    /// Runs one frame of `seconds` real seconds: replies, physics steps, input, onFrame, jobs, and
    /// last the safe point for destruction and scene loads. Does nothing while paused.
    void frame(double seconds);
    void pause();
    void resume();
    /// What a paused app gets now and then in place of a frame: it raises `idled`.
    void idle();
    /// A pause, then the last word of every actor.
    void quit();
    void resize(Vec2 pixels);

    /// Makes an app current. What is saved meanwhile reaches the disk together, when it ends.
    class Scope {
    public:
        explicit Scope(App& app);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Log::Scope log_;
        App& app_;
        App* previous_;
    };

    /// Runs one step of game code. An error is logged and drops that step, never the game.
    template <class Step>
    bool attempt(const Step& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            noteDroppedStep(error);
            return false;
        }
    }
    int droppedSteps() const { return droppedSteps_; }

    /// Asks whoever runs the frames to call quit() and end the process, as closing the window does.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool isPaused() const { return paused_; }
    bool isDev() const { return dev_; }

    int frameRate() const { return frameRateOverride_ > 0 ? frameRateOverride_ : targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    bool keepsScreenAwake() const { return keepsScreenAwake_; }
    void keepScreenAwake() { keepsScreenAwake_ = true; }
    /// Goes back to 1 whenever a scene is left.
    void setTimeScale(float scale) { time_.scale = scale; }

    Platform& platform() { return platform_; }
    const FrameTime& time() const { return time_; }
    Random& random() { return random_; }
    /// For looks only, so that an added sparkle never changes a seeded game.
    Random& decorRandom() { return decorRandom_; }
    Canvas& canvas() { return canvas_; }
    Input& input() { return input_; }
    Audio& audio() { return audio_; }
    Registry& registry() { return registry_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneTree& scenes() { return scenes_; }
    /// The loaded scene's world.
    PhysicsWorld& physics();

    Event<> idled;

private:
    friend class Offstage;

    void advanceTime(double seconds);
    void stepPhysics();
    void leaveScene();
    void noteDroppedStep(const std::exception& error);

    Platform& platform_;
    FrameTime time_;
    Random random_;
    Random decorRandom_;
    Canvas canvas_;
    Input input_;
    Audio audio_;
    Registry registry_;
    Scheduler scheduler_;
    SceneTree scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    /// Stands in for the scene's while an Offstage is built or stepped.
    PhysicsWorld* offstageWorld_ = nullptr;
    Owner subscriptions_;
    double unsteppedSeconds_ = 0;
    int scopeDepth_ = 0;
    int droppedSteps_ = 0;
    int targetFrameRate_ = 60;
    int frameRateOverride_;
    bool dev_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool keepsScreenAwake_ = false;
};

App& app();

inline Platform& platform() {
    return app().platform();
}
inline Preferences& prefs() {
    return platform().preferences();
}
inline const Settings& settings() {
    return platform().settings();
}

}  // namespace tallowby
