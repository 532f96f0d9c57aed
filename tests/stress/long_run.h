#pragma once

#include <cstdint>
#include <cstdlib>
#include <ranges>
#include <string_view>

namespace tallowby {

/// Whether `./test.sh --long` asked for the stress tests at their full length.
inline bool isLongRun() {
    const char* flag = std::getenv("TALLOWBY_LONG");
    return flag && std::string_view(flag) == "1";
}

/// `for (int round = 0; round < shortOrLong(20, 1000); ++round)`
template <class Amount>
Amount shortOrLong(Amount inShortRun, Amount inLongRun) {
    return isLongRun() ? inLongRun : inShortRun;
}

/// Where a stress test starts counting its seeds. TALLOWBY_SEED explores others.
inline std::uint64_t firstSeed() {
    const char* seed = std::getenv("TALLOWBY_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

/// The seeds of a test that has one for each round: `for (const std::uint64_t seed : seeds(20, 1000))`
inline auto seeds(int inShortRun, int inLongRun) {
    return std::views::iota(firstSeed(), firstSeed() + shortOrLong(inShortRun, inLongRun));
}

}  // namespace tallowby
