#include <cstdio>
#include <random>

#include "app/flags.h"
#include "app/lifecycle.h"
#include "app/own_server.h"
#include "app/scenes.h"
#include "app/window/frame_loop.h"
#include "app/window/window.h"
#include "engine/app.h"
#include "platform/stop_signals.h"
#include "platform/system_clock.h"

namespace {

using namespace tallowby;

void play(GameFlags flags) {
    const StopSignals stopSignals;
    const SystemClock clock;
    // In this order, a game that is refused has neither touched the disk nor flashed a window.
    const Display display;
    const auto server = startOwnServer(flags, clock);
    Platform platform(clock, {.dataDir = flags.dataDir, .settings = flags.settings});
    Window window(display);

    App app(platform, {.seed = std::random_device()(),
                       .pixels = window.pixels(),
                       .dev = flags.dev,
                       .audioDevice = AudioDevice::open()});
    startGame(app);
    runFrames(app, window, stopSignals);
    quitGame(app);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto flags = parseFlags({"tallowby", "Tallowby Cricket: time your tap, clear the rope."}, argc, argv);
        if (flags) play(*flags);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tallowby: {}\n", error.what());
        return 1;
    }
}
