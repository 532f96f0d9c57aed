/*
 * Drives one running game and makes it the current app of its thread while its code runs. Frame
 * time is gathered first, then spent in fixed physics steps, and what is left over carries into
 * the next frame. Scopes mark the calls in which app() works and group what they save into one
 * commit. Leaving a scene resets the state that must not reach the next one.
 */
#include "engine/app.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics.h"

namespace tallowby {
namespace {

/// After a stall the game slows down instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

thread_local App* currentApp = nullptr;

}  // namespace

App& app() {
    if (!currentApp) throw std::logic_error("game code was called outside an App::Scope");
    return *currentApp;
}

const FrameTime& frameTime() {
    return app().time();
}

Registry& registry() {
    return app().registry();
}

// Scopes nest, and only an app's outermost one begins and commits the data folder. When quit()
// calls pause() on a running app, the depth goes 1, 2, 1, 0 and one commit is made.
App::Scope::Scope(App& app)
    : log_(app.platform_.log()), app_(app), previous_(std::exchange(currentApp, &app)) {
    if (app_.scopeDepth_++ == 0) app_.platform_.dataFolder().begin();
}

App::Scope::~Scope() {
    if (--app_.scopeDepth_ == 0) app_.platform_.dataFolder().commit();
    currentApp = previous_;
}

App::App(Platform& platform, AppOptions options)
    : platform_(platform),
      random_(options.seed),
      decorRandom_(~options.seed),
      audio_(std::move(options.audioDevice)),
      frameRateOverride_(options.frameRate),
      dev_(options.dev) {
    const Scope scope(*this);
    resize(options.pixels);
    // Subscribed before the scene tree opens, so that no unload is missed.
    subscriptions_.listen(scenes_.unloaded, [this] { leaveScene(); });
    scenes_.open();
}

App::~App() {
    const Scope scope(*this);
    // Scenes close before the registry is cleared, so that objects can still reach run-wide state
    // while they are destroyed.
    scenes_.close();
    registry_.clear();
}

void App::frame(double seconds) {
    if (paused_) return;
    const Scope scope(*this);
    advanceTime(std::min(seconds, kLongestFrame));
    attempt([&] { platform_.network().poll(); });
    stepPhysics();
    input_.dispatch();
    scenes_.announce(SceneTree::Moment::Frame);
    scheduler_.run(time_);
    scenes_.settle();
    scenes_.resize(canvas_.size());
}

// Real time ignores the scale: at scale 0.5, a frame of 0.02 s adds 0.02 to real time but 0.01 to
// game time and to the time owed to physics.
void App::advanceTime(double seconds) {
    const double scaled = seconds * time_.scale;
    ++time_.frame;
    time_.real += seconds;
    time_.game += scaled;
    time_.realDelta = static_cast<float>(seconds);
    time_.delta = static_cast<float>(scaled);
    unsteppedSeconds_ += scaled;
}

void App::stepPhysics() {
    // Time worth 2.5 steps runs two and leaves a stepShare of 0.5. The slack lets a step run when
    // rounding leaves the sum a hair short; the remainder can then dip below zero, which is why
    // stepShare is clamped.
    while (unsteppedSeconds_ + FrameTime::kSlack >= FrameTime::kPhysicsStep) {
        unsteppedSeconds_ -= FrameTime::kPhysicsStep;
        scenes_.announce(SceneTree::Moment::PhysicsStep);
        if (physics_) physics_->step();
        scenes_.announce(SceneTree::Moment::PhysicsStepDone);
        ++time_.physicsSteps;
        // A step that freezes time must be the last, however long the frame was.
        if (time_.scale == 0) unsteppedSeconds_ = 0;
    }
    time_.stepShare = static_cast<float>(std::max(0.0, unsteppedSeconds_) / FrameTime::kPhysicsStep);
}

void App::pause() {
    // A repeated call ends here, so actors hear of each pause once.
    if (std::exchange(paused_, true)) return;
    const Scope scope(*this);
    scenes_.announce(SceneTree::Moment::Pause);
    if (audio_.device()) audio_.device()->setPaused(true);
}

void App::resume() {
    if (!std::exchange(paused_, false)) return;
    const Scope scope(*this);
    if (audio_.device()) audio_.device()->setPaused(false);
    scenes_.announce(SceneTree::Moment::Resume);
}

void App::idle() {
    const Scope scope(*this);
    attempt([this] { idled.raise(); });
}

void App::quit() {
    const Scope scope(*this);
    pause();
    scenes_.announce(SceneTree::Moment::Quit);
}

void App::resize(Vec2 pixels) {
    canvas_.resize(pixels);
    scenes_.resize(canvas_.size());
}

// The world is made on first use, so a scene that never asks for one has none to step.
PhysicsWorld& App::physics() {
    if (offstageWorld_) return *offstageWorld_;
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

void App::leaveScene() {
    physics_.reset();
    input_.forgetBackPresses();
    time_.scale = 1;
}

void App::noteDroppedStep(const std::exception& error) {
    ++droppedSteps_;
    logError("Step dropped: {}", error.what());
}

}  // namespace tallowby
