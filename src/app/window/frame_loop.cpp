#include "app/window/frame_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/lifecycle.h"
#include "app/window/desktop_input.h"
#include "app/window/window.h"
#include "engine/app.h"
#include "platform/stop_signals.h"

namespace tallowby {

namespace {

/// A minimised game wakes for events, and otherwise only this often, to look for a signal.
constexpr int kMinimisedNapMillis = 200;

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

}  // namespace

void runFrames(App& app, Window& window, const StopSignals& stopSignals) {
    FramePacer pacer(app.platform().clock());
    for (;;) {
        feedDesktopEvents(app, window);
        if (app.quitRequested() || stopSignals.arrived()) return;

        if (window.isMinimised()) {
            if (!app.isPaused()) pauseGame(app);
            SDL_WaitEventTimeout(nullptr, kMinimisedNapMillis);
            pacer.lap();
            continue;
        }
        app.resume();
        if (window.pixels() != app.canvas().pixels()) app.resize(window.pixels());
        app.frame(pacer.lap());
        window.show(app);
        pacer.sleepUntilNextFrame(app.frameRate());
    }
}

}  // namespace tallowby
