#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "bench/rig.h"
#include "support/child_process.h"

namespace tallowby {
namespace {

using namespace std::chrono_literals;

/// A new player's first launch, with the server inside the game on a port of its own.
ChildProcess launchAlone(const std::string& program, const TempFolder& home,
                         const std::string& display = "DISPLAY") {
    home.write("settings.json", R"({"server": "127.0.0.1:0"})");
    return ChildProcess({ChildProcess::built(program), "--settings", home.pathOf("settings.json")},
                        {"XDG_DATA_HOME=" + home.path(), display});
}

double processorSecondsOf(const ChildProcess& process) {
    constexpr int kFieldsBeforeUserTime = 13;
    std::istringstream fields(readFile(fmt::format("/proc/{}/stat", process.id())).value());
    std::string skipped;
    for (int i = 0; i < kFieldsBeforeUserTime; ++i) fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// From starting the program until its first frame has been drawn and written out as a PNG.
void LaunchToFirstFrame(benchmark::State& state) {
    const TempFolder home;
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            ChildProcess game = launchAlone("tallowby-drive", home);
            game.writeLine("shot " + home.pathOf("first.png"));
            game.readLine();
        }));
    }
}

/// The real window, hidden on a virtual desktop once it has reached the menu.
void MinimisedGame(benchmark::State& state) {
    const TempFolder home;
    ChildProcess desktop(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset", "-nolisten", "tcp"});
    const std::string display = "DISPLAY=:" + desktop.readLine();
    const ChildProcess game = launchAlone("tallowby", home, display);
    std::this_thread::sleep_for(5s);
    ChildProcess({"xdotool", "search", "--name", "Tallowby Cricket", "windowunmap", "--sync"}, {display})
        .exitCode();
    std::this_thread::sleep_for(1s);
    for (auto _ : state) {
        const double before = processorSecondsOf(game);
        const double watched = secondsFor([] { std::this_thread::sleep_for(10s); });
        state.SetIterationTime(watched);
        state.counters["percent_of_core"] = (processorSecondsOf(game) - before) / watched * 100;
    }
    desktop.signal(SIGTERM);
    desktop.exitCode();
}

BENCHMARK(LaunchToFirstFrame)->Apply(runOnce);
BENCHMARK(MinimisedGame)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
