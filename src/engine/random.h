#pragma once

#include <cstdint>
#include <iterator>

namespace tallowby {

/// SplitMix64: tiny, and the same on every standard library, so a seed replays a whole run.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// From `low` to `high`, both included.
    float between(float low, float high) {
        constexpr std::uint64_t kSteps = (1u << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() & kSteps) / kSteps);
    }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace tallowby
