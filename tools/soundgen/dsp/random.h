#pragma once

#include <cstdint>
#include <random>

namespace tallowby::soundgen {

/// The same numbers on every machine: the standard fixes its engines, but not its distributions.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_()) / std::mt19937::max();
    }

private:
    std::mt19937 engine_;
};

}  // namespace tallowby::soundgen
