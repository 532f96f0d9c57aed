#include "engine/draw/pixel_rows.h"

// The sanitizers cannot run the start-up code that picks among a function's clones.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TALLOWBY_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define TALLOWBY_WIDE_VECTORS
#endif

namespace tallowby::rows {
namespace {

/// Two channels are multiplied at once, each with eight bits of room above it.
constexpr Pixel kEvenChannels = 0x00ff00ff;

/// A byte as a factor from 0 to 256, so that dividing is a shift.
[[gnu::always_inline]] inline Pixel factor(Pixel byte) {
    return byte + (byte >> 7);
}

[[gnu::always_inline]] inline Pixel scaled(Pixel pixel, Pixel by) {
    return ((pixel & kEvenChannels) * by >> 8 & kEvenChannels) |
           ((pixel >> 8 & kEvenChannels) * by & ~kEvenChannels);
}

[[gnu::always_inline]] inline Pixel mixed(Pixel a, Pixel b, Pixel share) {
    const Pixel even = (a & kEvenChannels) * (256 - share) + (b & kEvenChannels) * share;
    const Pixel odd = (a >> 8 & kEvenChannels) * (256 - share) + (b >> 8 & kEvenChannels) * share;
    return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

[[gnu::always_inline]] inline Pixel over(Pixel front, Pixel back) {
    return front + scaled(back, 256 - (front >> 24));
}

[[gnu::always_inline]] inline int clamped(int value, int high) {
    const int low = value < 0 ? 0 : value;
    return low > high ? high : low;
}

}  // namespace

Pixel premultiplied(Color color) {
    return Pixel{color.a} << 24 | scaled(color.argb() & 0xffffff, factor(color.a));
}

void premultiply(Pixel* target, const Color* source, int count) {
    for (int i = 0; i < count; ++i) target[i] = premultiplied(source[i]);
}

TALLOWBY_WIDE_VECTORS void layOver(Pixel* __restrict target, const Pixel* __restrict source, int count) {
    for (int i = 0; i < count; ++i) target[i] = over(source[i], target[i]);
}

TALLOWBY_WIDE_VECTORS void layColorOver(Pixel* target, Pixel color, int count) {
    for (int i = 0; i < count; ++i) target[i] = over(color, target[i]);
}

TALLOWBY_WIDE_VECTORS void multiply(Pixel* target, const Pixel* source, Color color, int count) {
    const Pixel tint = premultiplied(color);
    const Pixel a = factor(tint >> 24), r = factor(tint >> 16 & 255), g = factor(tint >> 8 & 255),
                b = factor(tint & 255);
    for (int i = 0; i < count; ++i) {
        const Pixel p = source[i];
        target[i] = ((p >> 24) * a >> 8) << 24 | ((p >> 16 & 255) * r >> 8) << 16 |
                    ((p >> 8 & 255) * g >> 8) << 8 | (p & 255) * b >> 8;
    }
}

TALLOWBY_WIDE_VECTORS void sample(Pixel* __restrict target, const Pixel* __restrict picture, int width,
                                  int height, Walk walk, int count) {
    const int lastU = ((width - 1) << 16) - 1, lastV = ((height - 1) << 16) - 1;
    for (int i = 0; i < count; ++i) {
        const int u = clamped(walk.u + i * walk.du, lastU), v = clamped(walk.v + i * walk.dv, lastV);
        const int at = (v >> 16) * width + (u >> 16);
        const Pixel across = u >> 8 & 255;
        target[i] = mixed(mixed(picture[at], picture[at + 1], across),
                          mixed(picture[at + width], picture[at + width + 1], across), v >> 8 & 255);
    }
}

}  // namespace tallowby::rows
