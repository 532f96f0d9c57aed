#pragma once

#include <cstdint>
#include <random>

namespace tallowby::server {

/// A number in 1..highest that cannot be worked out from the ones drawn before it.
inline std::int64_t unguessable(std::int64_t highest) {
    std::random_device entropy;
    return std::uniform_int_distribution<std::int64_t>(1, highest)(entropy);
}

}  // namespace tallowby::server
