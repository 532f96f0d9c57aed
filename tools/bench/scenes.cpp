#include <fstream>

#include "bench/rig.h"
#include "contracts/match_setup.h"
#include "contracts/scenes.h"

namespace tallowby {
namespace {

constexpr int kSceneChanges = 200;
/// By now every picture has been drawn once, and the caches are as full as they will get.
constexpr int kWarmChanges = 40;

double megabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// From the request to the new scene's first drawn frame.
double changeScene(Rig& rig, int change) {
    constexpr std::pair<std::string_view, GameType> kRound[] = {{scene::kPractice, GameType::PlayOff},
                                                                {scene::kMainMenu, GameType::None},
                                                                {scene::kChallenge, GameType::Challenge},
                                                                {scene::kMainMenu, GameType::None}};
    const auto& next = kRound[change % std::size(kRound)];
    const double taken = secondsFor([&] {
        rig.game.run([&] {
            matchSetup() = {.gameType = next.second,
                            .selectedTeamName{},
                            .selectedTeamFullName{},
                            .target_Run = 20,
                            .target_Balls = 12};
            app().scenes().load(next.first);
        });
        rig.drawFrame();
    });
    rig.game.wait(0.5);
    rig.drawFrame();
    // The harness keeps these for tests; the game itself does not.
    rig.game.log().clear();
    rig.game.sounds().clear();
    return taken;
}

/// The slowest change, first visits included, and the memory of game, server and screen together.
void SceneChangesAndMemory(benchmark::State& state) {
    // Forgets the peak of the benchmarks that ran before.
    std::ofstream("/proc/self/clear_refs") << "5";
    Rig rig;
    for (auto _ : state) {
        double slowest = secondsFor([&] { rig.drawFrame(); });
        double warm = 0;
        for (int change = 0; change < kSceneChanges; ++change) {
            slowest = std::max(slowest, changeScene(rig, change));
            if (change + 1 == kWarmChanges) warm = megabytesOf("VmRSS:");
        }
        state.SetIterationTime(slowest);
        state.counters["peak_MB"] = megabytesOf("VmHWM:");
        state.counters["growth_MB"] = megabytesOf("VmRSS:") - warm;
    }
}

BENCHMARK(SceneChangesAndMemory)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
