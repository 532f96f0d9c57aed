#include <nlohmann/json.hpp>
#include <string>

#include "bench/rig.h"
#include "platform/json.h"

namespace tallowby {
namespace {

constexpr int kMembers = 40'000;
constexpr int kRepeats = 5;

/// One object of many members: what a hostile peer sends.
std::string wideObject() {
    std::string text = "{";
    for (int member = 0; member < kMembers; ++member) text += '"' + std::to_string(member) + "\":0,";
    text.back() = '}';
    return text;
}

/// The same number of members in small objects, padded to the same length: what replies look like.
std::string flatObject(std::size_t length) {
    std::string text = "[";
    for (int member = 0; member < kMembers; member += 4) {
        text += "{\"a" + std::to_string(member) + "\":0,\"b\":0,\"c\":0,\"d\":0},";
    }
    text.back() = ']';
    if (text.size() < length) text.insert(1, std::string(length - text.size(), ' '));
    return text;
}

/// The time reported is the wide object's; "ratio" is how many times the flat one's that is.
void ParseAWideObjectAgainstAFlatOne(benchmark::State& state) {
    const std::string wide = wideObject();
    const std::string flat = flatObject(wide.size());
    for (auto _ : state) {
        double wideSeconds = 0, flatSeconds = 0;
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            wideSeconds += secondsFor([&] { benchmark::DoNotOptimize(parseJson(wide)); });
            flatSeconds += secondsFor([&] { benchmark::DoNotOptimize(parseJson(flat)); });
        }
        state.SetIterationTime(wideSeconds / kRepeats);
        state.counters["ratio"] = wideSeconds / flatSeconds;
        state.counters["bytes"] = static_cast<double>(wide.size());
    }
}

BENCHMARK(ParseAWideObjectAgainstAFlatOne)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
