/*
 * Holds a colour as four bytes with straight alpha and mixes colours channel by channel, all
 * usable at compile time.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace tallowby {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // The cast truncates and does not clamp, so alpha must lie in 0 to 1: 0.5 gives 127.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha * 255)}; }
    constexpr std::uint32_t argb() const { return std::uint32_t{a} << 24 | r << 16 | g << 8 | b; }
    constexpr bool operator==(const Color&) const = default;
};

/// An opaque colour from 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kClear{};

/// Clamps t to 0..1 and truncates each channel.
constexpr Color blend(Color from, Color to, float t) {
    // Signed ints let b - a go negative when a channel falls: 200 to 100 at 0.25 gives 175.
    const auto channel = [share = std::clamp(t, 0.f, 1.f)](int a, int b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * share);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace tallowby
