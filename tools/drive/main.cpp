/*
 * Runs the game from standard input, one command a line, with one answer a line on standard
 * output. Flags are parsed into the shared game settings and the driver's own options, then a
 * simulated clock, a server and the game are set up in that order. An exception outside a command
 * ends the program with status 1.
 */
#include <iostream>

#include "app/flags.h"
#include "app/own_server.h"
#include "drive/commands.h"
#include "harness/headless_game.h"
#include "platform/system_clock.h"
#include "platform/text.h"

namespace {

using namespace tallowby;

constexpr int kLargestSide = 8192;
constexpr int kLowestFps = 3;
constexpr int kHighestFps = 1000;
constexpr double kPatienceSeconds = 1;

struct DriverFlags {
    std::optional<std::string> seed;
    std::optional<std::string> size;
    std::optional<std::string> fps;
};

// Both bounds are inclusive. Text that is no number and a number out of range get the same
// message: "--fps 2" is told that the range is 3 to 1000.
std::int64_t numberFor(std::string_view flag, std::string_view text, std::int64_t lowest,
                       std::int64_t highest) {
    const auto number = parseInt64(text);
    if (number && *number >= lowest && *number <= highest) return *number;
    throw std::runtime_error(
        fmt::format("{}: \"{}\" is not a number from {} to {}", flag, text, lowest, highest));
}

Vec2 sizeFrom(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2) throw std::runtime_error(fmt::format("--size: \"{}\" is not WxH", text));
    const auto side = [&](int index) {
        return static_cast<float>(numberFor("--size", sides[index], 1, kLargestSide));
    };
    return {side(0), side(1)};
}

HeadlessOptions optionsFrom(const GameFlags& flags, const DriverFlags& own) {
    // The log goes to standard error, which leaves standard output to the answers. A flag that was
    // not given keeps the default of HeadlessOptions.
    HeadlessOptions options{.dataDir = flags.dataDir,
                            .settings = flags.settings,
                            .dev = flags.dev,
                            .logSink = Log::standardError()};
    if (own.seed) options.seed = numberFor("--seed", *own.seed, 0, INT64_MAX);
    if (own.size) options.pixels = sizeFrom(*own.size);
    if (own.fps) options.fps = static_cast<int>(numberFor("--fps", *own.fps, kLowestFps, kHighestFps));
    return options;
}

void drive(GameFlags flags, HeadlessOptions options) {
    const SystemClock realClock;
    // The simulated clock starts at the real time and zone.
    Simulation simulation(realClock.utcMillis());
    simulation.clock().setZoneOffsetMillis(realClock.zoneOffsetMillis());
    simulation.setPatience(kPatienceSeconds);

    // Starting the server comes before the settings are copied again, so the game gets them as
    // they stand afterwards. Being declared before the game, the server also outlives it.
    const auto server = startOwnServer(flags, simulation.clock());
    options.settings = flags.settings;
    HeadlessGame game(simulation, std::move(options));
    game.start();
    // The game is asked first, so no further line is read once it has quit. Each answer is
    // flushed, as the other end of a pipe may wait for it before sending more.
    for (std::string line; game.isRunning() && std::getline(std::cin, line);) {
        std::cout << answerCommand(game, line) << std::endl;
    }
    // Input that ends without "quit" still gives the game its orderly end.
    if (game.isRunning()) game.quit();
}

}  // namespace

int main(int argc, char** argv) {
    // The flag table below refers to these fields and parseFlags fills them, so optionsFrom may
    // read them only after it.
    DriverFlags own;
    const Program program{
        "tallowby-drive",
        "Tallowby Cricket without a window, on a simulated clock. Reads one command a line:\n"
        "wait SECONDS | look | tap NAME | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | back | pause | resume |\n"
        "net off | net on | shot FILE | quit",
        {{"--seed", "N", "Seeds the game's random numbers (default: 1)", own.seed},
         {"--size", "WxH", "The size of the frame in pixels (default: 1280x720)", own.size},
         {"--fps", "N", "Overrides the frame-rate target", own.fps}}};
    try {
        if (const auto flags = parseFlags(program, argc, argv)) drive(*flags, optionsFrom(*flags, own));
    } catch (const std::exception& error) {
        fmt::print(stderr, "tallowby-drive: {}\n", error.what());
        return 1;
    }
}
