#include <fstream>

#include "bench/rig.h"
#include "engine/text/text_raster.h"

namespace tallowby {
namespace {

double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kilobytes;
    }
    return kilobytes;
}

/// What a name costs the first time it needs one of the fonts beside Lato, in time and in memory:
/// the first such name also reads the list of the game's fonts.
void FirstNameInEachFont(benchmark::State& state) {
    constexpr std::pair<const char*, const char*> kNames[] = {
        {"devanagari", "विराट कोहली"}, {"emoji", "🏏"}, {"chinese", "李小龙"}, {"rare_ideographs", "𠮷田"}};
    const TextStyle style{.size = 28};
    for (auto _ : state) {
        Fonts fonts;
        rasteriseText(fonts, "Virat", style, 300, 40, 1);
        double total = 0;
        for (const auto& [counter, name] : kNames) {
            const double before = residentKilobytes();
            const double seconds = secondsFor([&] { rasteriseText(fonts, name, style, 300, 40, 1); });
            state.counters[std::string(counter) + "_ms"] = seconds * 1000;
            state.counters[std::string(counter) + "_kB"] = residentKilobytes() - before;
            total += seconds;
        }
        state.SetIterationTime(total);
    }
}

BENCHMARK(FirstNameInEachFont)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
