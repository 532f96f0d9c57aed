#include "engine/draw/pixel_rows.h"

#include <cstring>

// The sanitizers cannot run the start-up code that picks among a function's clones.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TALLOWBY_WIDE_VECTORS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define TALLOWBY_WIDE_VECTORS __attribute__((flatten))
#endif

namespace tallowby::rows {
namespace {

// Left to vectorise plain loops, g++ 12 took five times as long over a turned sprite.
using Block [[gnu::vector_size(4 * kBlock)]] = std::uint32_t;
using Numbers [[gnu::vector_size(4 * kBlock)]] = std::int32_t;
using Pairs [[gnu::vector_size(4 * kBlock)]] = std::uint64_t;
/// Every other channel of a block, each with eight bits of room above it for a product.
using Channels [[gnu::vector_size(4 * kBlock)]] = std::uint16_t;

constexpr Pixel kUntinted = 0xffffffff;
constexpr Numbers kLanes{0, 1, 2, 3, 4, 5, 6, 7};

template <class T>
T load(const Pixel* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

/// In place of comparisons, which g++ 12 does lane by lane inside a cloned function.
Numbers whereNegative(Numbers values) {
    return values >> 31;
}

Channels blueAndRed(Block block) {
    return Channels(block) & 255;
}
Channels greenAndAlpha(Block block) {
    return Channels(block) >> 8;
}
Channels forBothChannels(Block factors) {
    return Channels(factors | factors << 16);
}

/// From two halves that have been multiplied by factors of up to 256.
Block joined(Channels blueRed, Channels greenAlpha) {
    return Block(blueRed >> 8 | (greenAlpha & 0xff00));
}

Block mixed(Block a, Block b, Channels share) {
    return joined(blueAndRed(a) * (256 - share) + blueAndRed(b) * share,
                  greenAndAlpha(a) * (256 - share) + greenAndAlpha(b) * share);
}

Block tinted(Block block, Pixel tint) {
    if (tint == kUntinted) return block;
    const Block by = Block{} + tint;
    return joined(blueAndRed(block) * (blueAndRed(by) + 1), greenAndAlpha(block) * (greenAndAlpha(by) + 1));
}

/// Lays `source(offset)` over each block of the row.
template <class Source>
void layBlocks(Pixel* target, int count, const Source& source) {
    for (int offset = 0; offset < count; offset += kBlock) {
        const Block front = source(offset) & Block(whereNegative(kLanes - (count - offset)));
        const Block back = load<Block>(target + offset);
        const Channels showing = forBothChannels(256 - (front >> 24));
        const Block result = front + joined(blueAndRed(back) * showing, greenAndAlpha(back) * showing);
        std::memcpy(target + offset, &result, sizeof result);
    }
}

Numbers clamped(Numbers values, int high) {
    const Numbers excess = (values & ~whereNegative(values)) - high;
    return high + (excess & whereNegative(excess));
}

/// Each pixel at `at`, mixed with its right neighbour.
Block mixedAcross(const Pixel* picture, const unsigned (&at)[kBlock], Channels share) {
    const auto pair = [&](int lane) { return load<std::uint64_t>(picture + at[lane]); };
    // In this order the two shuffles below stay within each half of the vector, which is quicker.
    const auto first = Block(Pairs{pair(0), pair(1), pair(4), pair(5)});
    const auto second = Block(Pairs{pair(2), pair(3), pair(6), pair(7)});
    return mixed(__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14),
                 __builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15), share);
}

/// Takes a walk a block of steps at a time.
class Walker {
public:
    explicit Walker(const Walk& walk)
        : walk_(walk), nextU_(walk.u + kLanes * walk.du), nextV_(walk.v + kLanes * walk.dv) {}

    Block filtered() {
        step();
        const Channels across = forBothChannels(Block(u_ >> 8 & 255));
        return mixed(mixedAcross(walk_.picture, at_, across),
                     mixedAcross(walk_.picture + walk_.width, at_, across),
                     forBothChannels(Block(v_ >> 8 & 255)));
    }

    Block nearest() {
        step();
        const auto pixel = [this](int lane) { return walk_.picture[at_[lane]]; };
        return Block{pixel(0), pixel(1), pixel(2), pixel(3), pixel(4), pixel(5), pixel(6), pixel(7)};
    }

private:
    void step() {
        u_ = clamped(nextU_, ((walk_.width - 1) << 16) - 1);
        v_ = clamped(nextV_, ((walk_.height - 1) << 16) - 1);
        nextU_ += kBlock * walk_.du;
        nextV_ += kBlock * walk_.dv;
        const Numbers places = (v_ >> 16) * walk_.width + (u_ >> 16);
        std::memcpy(at_, &places, sizeof at_);
    }

    Walk walk_;
    Numbers nextU_;
    Numbers nextV_;
    Numbers u_{};
    Numbers v_{};
    unsigned at_[kBlock]{};
};

}  // namespace

Pixel premultiplied(Color color) {
    const auto channel = [alpha = color.a + 1u](Pixel value) { return value * alpha >> 8; };
    return Pixel{color.a} << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

void premultiply(Pixel* target, const Color* source, int count) {
    for (int i = 0; i < count; ++i) target[i] = premultiplied(source[i]);
}

TALLOWBY_WIDE_VECTORS void layColorOver(Pixel* target, int count, Pixel color) {
    layBlocks(target, count, [color](int) { return Block{} + color; });
}

TALLOWBY_WIDE_VECTORS void layOver(Pixel* target, int count, const Pixel* source, Pixel tint) {
    layBlocks(target, count, [=](int offset) { return tinted(load<Block>(source + offset), tint); });
}

TALLOWBY_WIDE_VECTORS void layWalkOver(Pixel* target, int count, const Walk& walk, Pixel tint) {
    Walker walker(walk);
    layBlocks(target, count, [&](int) { return tinted(walker.filtered(), tint); });
}

TALLOWBY_WIDE_VECTORS void layRoughWalkOver(Pixel* target, int count, const Walk& walk, Pixel tint) {
    Walker walker(walk);
    layBlocks(target, count, [&](int) { return tinted(walker.nearest(), tint); });
}

}  // namespace tallowby::rows
