#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/app.h"
#include "engine/window.h"
#include "platform/stop_signals.h"

namespace tallowby {

namespace {

/// A minimised game wakes for events, and otherwise only this often, to look for a signal.
constexpr double kMinimisedNapSeconds = 0.2;
constexpr double kPartingSeconds = 0.5;

/// No frame follows a pause or a quit, so what the game has just sent gets a moment to leave.
void letTrafficLeave(App& app) {
    const App::Scope scope(app);
    app.attempt([&] { app.platform().network().settle(kPartingSeconds); });
}

class FramePacer {
public:
    explicit FramePacer(const Clock& clock) : clock_(clock), last_(clock.steadySeconds()), due_(last_) {}

    /// The time since the previous lap.
    double lap() {
        const double now = clock_.steadySeconds();
        return now - std::exchange(last_, now);
    }

    /// Aims at a steady beat, so that oversleeping does not add up; a late frame is not made up for.
    void sleepUntilNextFrame(int framesPerSecond) {
        const double now = clock_.steadySeconds();
        due_ = std::max(due_ + 1.0 / framesPerSecond, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
    }

private:
    const Clock& clock_;
    double last_;
    double due_;
};

/// What the desktop asks for.
void takeRequests(App& app, Window& window, const StopSignals& stopSignals) {
    window.pumpEvents(app, app.isPaused() ? kMinimisedNapSeconds : 0);
    if (stopSignals.arrived()) app.requestQuit();
}

}  // namespace

void runFrames(App& app, Window& window, const StopSignals& stopSignals) {
    FramePacer pacer(app.platform().clock());
    while (true) {
        const bool wasPaused = app.isPaused();
        takeRequests(app, window, stopSignals);
        if (app.quitRequested()) break;
        const double elapsed = pacer.lap();
        if (app.isPaused()) {
            if (!wasPaused) letTrafficLeave(app);
            app.idle();
            continue;
        }
        app.frame(wasPaused ? 0 : elapsed);
        window.present(app);
        pacer.sleepUntilNextFrame(app.frameRate());
    }
    app.quit();
    letTrafficLeave(app);
}

}  // namespace tallowby
