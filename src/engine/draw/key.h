/*
 * Hashes a list of values into 64 bits by folding them one by one into a running key, so their
 * order matters. A finished key can be the first value of another call, which lets callers build
 * keys in steps.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/color.h"

namespace tallowby {

/// Folds everything that decides a raster into one cache key.
class RasterKey {
public:
    template <class... Values>
    static std::uint64_t of(const Values&... values) {
        std::uint64_t key = 0;
        ((key = fold(key, bits(values))), ...);
        return key;
    }

private:
    static std::uint64_t fold(std::uint64_t key, std::uint64_t value) {
        // Without the + 1, folding 0 into 0 would give 0 and leading zeros would not count; with
        // it the result is 1.
        key = (key ^ value) * 0x9e3779b97f4a7c15 + 1;
        return key ^ (key >> 29);
    }

    // Goes by bit pattern, so 0.0f and -0.0f give different keys.
    static std::uint64_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }
    static std::uint64_t bits(Color value) { return value.argb(); }
    // std::hash need not give the same value in another run, so keys must not be stored.
    static std::uint64_t bits(std::string_view value) { return std::hash<std::string_view>{}(value); }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    static std::uint64_t bits(T value) { return static_cast<std::uint64_t>(value); }
};

}  // namespace tallowby
