/*
 * Reads the flags, builds the game's parts as locals of one function and runs frames until the
 * end. Those locals are destroyed in reverse order, so the app goes before the platform it uses,
 * and the platform before the server and the clock. An exception that reaches main becomes one
 * line on stderr and exit code 1.
 */
#include <cstdio>
#include <random>

#include "app/flags.h"
#include "app/frame_loop.h"
#include "app/own_server.h"
#include "app/scenes.h"
#include "engine/app.h"
#include "engine/window.h"
#include "platform/stop_signals.h"
#include "platform/system_clock.h"

namespace {

using namespace tallowby;

void play(GameFlags flags) {
    const StopSignals stopSignals;
    const SystemClock clock;
    // The window comes first, so that a game without a display leaves the disk alone.
    Window window("Tallowby Cricket", Assets::packaged());
    // This may write the port it picked into flags.settings, so it must run before the platform
    // receives them.
    const auto server = startOwnServer(flags, clock);
    Platform platform(clock, {.dataDir = flags.dataDir,
                              .settings = flags.settings,
                              .desktop = {.copyToClipboard = Window::copyToClipboard}});

    App app(platform, {.seed = std::random_device()(),
                       .pixels = window.pixels(),
                       .dev = flags.dev,
                       .audioDevice = AudioDevice::open()});
    startGame(app);
    runFrames(app, window, stopSignals);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto flags =
            parseFlags({"tallowby", "Tallowby Cricket: time your tap, clear the rope."}, argc, argv);
        if (flags) play(*flags);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tallowby: {}\n", error.what());
        return 1;
    }
}
