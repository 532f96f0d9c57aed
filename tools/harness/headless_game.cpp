/*
 * Runs the game on a simulated clock and carries it through launch, frames, pause and the ways to
 * end. The platform and the app live in one object that exists only while the game runs, whereas
 * logs, sounds and counts stay in HeadlessGame across restarts. Each frame is enclosed by two
 * network settlements, and the time passed to it is the simulated time since the last one.
 */
#include "harness/headless_game.h"

#include <cmath>
#include <stdexcept>

#include "app/scenes.h"

namespace tallowby {

namespace {
constexpr std::string_view kOwnFirstScene = "FirstScene";
}

// The order of the members matters: the app is built on the platform, and on destruction the
// listener goes first, then the app, then the platform.
struct HeadlessGame::Running {
    Running(const Clock& clock, PlatformOptions machine, const HeadlessOptions& options)
        : platform(clock, std::move(machine)),
          app(platform, {.seed = options.seed,
                         .pixels = options.pixels,
                         .frameRate = options.fps,
                         .dev = options.dev}) {}

    Platform platform;
    App app;
    Owner listener;
};

HeadlessGame::HeadlessGame(Simulation& simulation, HeadlessOptions options)
    : simulation_(simulation), options_(std::move(options)) {
    // The simulation holds this bare pointer until the destructor erases it.
    simulation_.games_.push_back(this);
}

HeadlessGame::~HeadlessGame() {
    if (isRunning()) kill();
    std::erase(simulation_.games_, this);
}

PlatformOptions HeadlessGame::platformOptions() {
    // Used only when the options bring no sink of their own; with one, these three lists get
    // nothing from here and logged() finds nothing.
    const Log::Sink keep = [this](LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (level == LogLevel::Warning) warnings_.emplace_back(line);
    };
    DesktopHooks desktop;
    desktop.openUrl = [this](std::string_view url) {
        openedUrls_.emplace_back(url);
        logDebug("Opening {}", url);
        return !options_.noBrowser;
    };
    desktop.copyToClipboard = [this](std::string_view text) { clipboard_ = text; };
    desktop.notify = [this](std::string_view title, std::string_view) { notices_.emplace_back(title); };
    return {
        .dataDir = options_.dataDir,
        .settings = options_.settings,
        .logSink = options_.logSink ? options_.logSink : keep,
        .desktop = desktop,
    };
}

void HeadlessGame::start() {
    if (isRunning()) throw std::runtime_error("the game is already running");
    running_ = std::make_unique<Running>(simulation_.clock(), platformOptions(), options_);
    // Comes before startGame, so that a game started offline has no network from its first call
    // on. The listener, too, is attached first, to catch sounds played during the launch.
    net(!options_.offline);
    run([this] {
        running_->listener.listen(app().audio().played, [this](const std::string& clip, bool muted) {
            if (muted) return;
            // A driver may play for hours: only the latest clips are kept.
            if (sounds_.size() >= kSoundsKept) sounds_.erase(sounds_.begin());
            sounds_.push_back(clip);
        });
        startGame(app());
        if (!options_.firstScene) return;
        app().scenes().define(kOwnFirstScene, options_.firstScene);
        app().scenes().load(kOwnFirstScene);
    });
    // Makes the first frame's elapsed time 0, whatever time passed since an earlier run.
    lastFrameAt_ = simulation_.clock().steadySeconds();
    runFrame();
}

void HeadlessGame::quit() {
    app().requestQuit();
    end();
}

void HeadlessGame::end() {
    app().quit();
    // Must precede stop(), which destroys the network along with the app.
    settleNetwork();
    stop();
}

void HeadlessGame::kill() {
    // Freezing the folder and cutting the network come first, so that nothing done while the app
    // is torn down gets out.
    app().platform().dataFolder().freeze();
    net(false);
    stop();
}

void HeadlessGame::restart() {
    if (isRunning()) quit();
    start();
}

void HeadlessGame::stop() {
    // Read while the app still exists. With 2 steps from earlier runs and 3 from this one it
    // stores 5, and droppedSteps() still gives 5 after the reset.
    earlierDroppedSteps_ = droppedSteps();
    running_.reset();
}

void HeadlessGame::pause() {
    app().pause();
    // A paused game has no next frame to settle the network, so it is done here.
    settleNetwork();
}

void HeadlessGame::resume() {
    // Without this the whole pause would reach the next frame as elapsed time. A game that was not
    // paused keeps its frame schedule.
    if (app().isPaused()) lastFrameAt_ = simulation_.clock().steadySeconds();
    app().resume();
}

void HeadlessGame::net(bool on) {
    run([&] { app().platform().network().setSwitchedOff(!on); });
}

App& HeadlessGame::app() {
    if (!isRunning()) throw std::runtime_error("the game is not running");
    return running_->app;
}

bool HeadlessGame::logged(std::string_view text) const {
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

int HeadlessGame::droppedSteps() const {
    return earlierDroppedSteps_ + (isRunning() ? running_->app.droppedSteps() : 0);
}

double HeadlessGame::nextFrameAt() const {
    if (!isRunning() || running_->app.isPaused()) return INFINITY;
    return lastFrameAt_ + 1.0 / running_->app.frameRate();
}

void HeadlessGame::frame() {
    // With the last frame at 10 s, 50 frames a second and the clock at 10.005 s, this waits 0.015
    // s. A frame already due gives 0, not a negative wait.
    if (isRunning() && !app().isPaused())
        wait(std::max(0.0, nextFrameAt() - simulation_.clock().steadySeconds()));
}

void HeadlessGame::runFrame() {
    const double now = simulation_.clock().steadySeconds();
    // Before, to take in what the other games sent; after, so that they get what this one did.
    settleNetwork();
    // The exchange yields the previous frame's time and stores the present one in the same step.
    app().frame(now - std::exchange(lastFrameAt_, now));
    settleNetwork();
    // Returns at once, since end() has destroyed the app and the hook below must not run without
    // it.
    if (app().quitRequested()) return end();
    if (betweenFrames) betweenFrames();
}

void HeadlessGame::settleNetwork() {
    run([this] { app().platform().network().settle(simulation_.patience()); });
}

}  // namespace tallowby
