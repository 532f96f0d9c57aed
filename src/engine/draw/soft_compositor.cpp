/*
 * Paints a frame's blits into memory, touching only the regions that changed. draw() clips each
 * blit to the frame and hands its bounds, with a digest of what it shows, to the damage tracker,
 * which answers with those regions. Workers then take bands of rows, and redraw() lays the blits
 * that meet a region over each other, first to last, by filling, copying or warping. The workers
 * only read the shared bounds, and each writes just the rows of its own band. resize() has to come
 * before the first frame.
 */
#include "engine/draw/soft_compositor.h"

#include "engine/draw/key.h"
#include "engine/draw/soft_texture.h"

namespace tallowby {
namespace {

/// Squeezed further than this a sprite is a sliver, and its walk would overflow.
constexpr float kLongestStride = 64;
constexpr int kBandRows = 32;
constexpr float kShortestWorthNarrowing = 2 * rows::kBlock;

// The cast is unchecked, so a sprite drawn here must hold a texture that upload() made.
const SoftTexture& textureOf(const Blit& blit) {
    return static_cast<const SoftTexture&>(*blit.sprite->texture);
}

/// Before clipping.
PixelRect boundsOf(const Blit& blit) {
    // The size skips the transform, because copy() matches texture columns to screen columns one
    // to one.
    if (blit.sprite && blit.isPlain())
        return PixelRect::nearest({blit.toScreen(blit.part.origin), blit.part.size});
    const Rect bounds = blit.toScreen.bounds(blit.part);
    // A warped sprite fades out beyond its edges, so its bounds grow by two pixels on each side:
    // 100 wide becomes 104. A fill has no such fringe.
    const Vec2 fringe = blit.sprite ? Vec2{2, 2} : Vec2{};
    return PixelRect::nearest({bounds.origin - fringe, bounds.size + fringe * 2});
}

// The corners go round the shape, not row by row, so that neighbours in the array share an edge.
std::array<Vec2, 4> cornersOf(const Blit& blit) {
    const Vec2 low = blit.part.origin, high = blit.part.end();
    return {blit.toScreen(low), blit.toScreen({high.x, low.y}), blit.toScreen(high),
            blit.toScreen({low.x, high.y})};
}

// Serial 0 stands for a fill. upload() counts before it hands a number out, so no texture has it.
std::uint64_t digestOf(const Blit& blit, PixelRect clipped) {
    const std::uint64_t shared = RasterKey::of(blit.sprite ? textureOf(blit).serial : 0, blit.color,
                                               clipped.x, clipped.y, clipped.width, clipped.height);
    // The clipped rectangle alone would miss a sprite that slides behind its clip: 200 pixels wide
    // and seen through 50, it keeps the same rectangle while showing other columns. Its unclipped
    // position tells the two apart.
    if (!blit.sprite || blit.isPlain()) return RasterKey::of(shared, boundsOf(blit).x, boundsOf(blit).y);
    const auto& [xAxis, yAxis, origin] = blit.toScreen;
    return RasterKey::of(shared, xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y, blit.part.size.x);
}

/// How a coordinate of the texture changes with each step across the screen.
struct Stride {
    explicit Stride(float change)
        : length(change), stepsPerUnit(std::abs(change) > 1e-6f ? 1 / change : 1e6f) {}

    float length;
    float stepsPerUnit;
};

struct Span {
    float from;
    float to;

    /// Narrows to the steps at which a coordinate that begins at `start` lies between 0 and `limit`.
    void keepInside(float start, Stride stride, float limit) {
        // A start of -3 that grows by 0.5 a step, with a limit of 10, enters at step 6 and leaves
        // at step 26. A negative stride swaps the two, hence the min and max.
        const float enters = -start * stride.stepsPerUnit, leaves = (limit - start) * stride.stepsPerUnit;
        from = std::max(from, std::min(enters, leaves));
        to = std::min(to, std::max(enters, leaves));
    }
};

/// The steps of a walk across the screen that can meet something in the texture.
Span stepsThatMeet(const SoftTexture& texture, Vec2 limit, Vec2 start, Stride across, Stride down,
                   int steps) {
    Span span{0, static_cast<float>(steps)};
    span.keepInside(start.x, across, limit.x);
    span.keepInside(start.y, down, limit.y);
    if (span.to - span.from < kShortestWorthNarrowing) return span;
    // The walk may climb or descend through the rows. One more row is asked for because the filter
    // also mixes in the row below.
    const auto [top, bottom] =
        std::minmax({start.y + down.length * span.from, start.y + down.length * span.to});
    const auto [from, to] = texture.usedBetween(static_cast<int>(top), static_cast<int>(bottom) + 1);
    if (from >= to) return {};
    // keepInside() measures from zero, so the start moves back by the first used column.
    span.keepInside(start.x - static_cast<float>(from), across, static_cast<float>(to - from));
    return span;
}

// Sixteen bits hold the fraction: 1.5 becomes 98304. Values of 32768 and above do not fit.
std::int32_t fixed(float value) {
    return static_cast<std::int32_t>(value * 65536);
}

}  // namespace

int SoftCompositor::stride() const {
    return width_ + 2 * rows::kBlock;
}

void SoftCompositor::resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(stride()) * height);
    damage_.resize(width, height);
}

std::unique_ptr<Texture> SoftCompositor::upload(const Bitmap& bitmap) {
    return std::make_unique<SoftTexture>(bitmap, ++uploads_);
}

void SoftCompositor::draw(std::span<const Blit> blits) {
    bounds_.clear();
    for (const Blit& blit : blits) {
        // Clipping to the frame here is what lets the painting below write without checking
        // bounds. Entry i belongs to blit i.
        bounds_.push_back(
            boundsOf(blit).within(PixelRect::nearest(blit.clip)).within({0, 0, width_, height_}));
        const std::uint64_t digest = digestOf(blit, bounds_.back());
        if (blit.sprite && !blit.isPlain()) {
            damage_.note(bounds_.back(), cornersOf(blit), digest);
        } else {
            damage_.note(bounds_.back(), digest);
        }
    }
    const std::vector<PixelRect>& changed = damage_.finish();
    if (changed.empty()) return;
    // The count rounds up: 1080 rows take 34 bands, the last with 24 rows in use.
    workers_.run((height_ + kBandRows - 1) / kBandRows, [&](std::size_t index) {
        const PixelRect band{0, static_cast<int>(index) * kBandRows, width_, kBandRows};
        for (const PixelRect region : changed) {
            if (!region.within(band).empty()) redraw(blits, region.within(band));
        }
    });
}

void SoftCompositor::redraw(std::span<const Blit> blits, PixelRect region) {
    for (std::size_t i = 0; i < blits.size(); ++i) {
        const PixelRect target = bounds_[i].within(region);
        if (target.empty()) continue;
        if (!blits[i].sprite) {
            fill(blits[i], target);
        } else {
            blits[i].isPlain() ? copy(blits[i], target) : warp(blits[i], target);
        }
    }
}

void SoftCompositor::fill(const Blit& blit, PixelRect target) {
    const rows::Pixel color = rows::premultiplied(blit.color);
    for (int y = target.y; y < target.y + target.height; ++y)
        rows::layColorOver(at(target.x, y), target.width, color);
}

void SoftCompositor::copy(const Blit& blit, PixelRect target) {
    const SoftTexture& texture = textureOf(blit);
    const PixelRect whole = boundsOf(blit);
    const rows::Pixel tint = rows::premultiplied(blit.color);
    const int left = target.x - whole.x;
    // Clamping trims each stretch of a row to the target, and may leave it empty. With runs of 4,
    // 10, 90 and 96 and a target of columns 20 to 60, both blends vanish and 20 to 60 is copied.
    const auto inTarget = [left, right = left + target.width](int column) {
        return std::clamp(column, left, right);
    };
    for (int y = target.y; y < target.y + target.height; ++y) {
        const rows::Pixel* source = texture.row(y - whole.y);
        const auto blend = [&](int from, int to) {
            if (from < to) rows::layOver(at(whole.x + from, y), to - from, source + from, tint);
        };
        const SoftTexture::Runs& runs = texture.runs[y - whole.y];
        // A tinted sprite cannot be copied as it is. Its solid stretch shrinks to nothing at the
        // end of the run, so the first blend takes the whole row.
        const int solidFrom = inTarget(blit.color == kWhite ? runs.solidFrom : runs.to);
        const int solidTo = inTarget(blit.color == kWhite ? runs.solidTo : runs.to);
        blend(inTarget(runs.from), solidFrom);
        blend(solidTo, inTarget(runs.to));
        std::copy(source + solidFrom, source + solidTo, at(whole.x + solidFrom, y));
    }
}

void SoftCompositor::warp(const Blit& blit, PixelRect target) {
    const SoftTexture& texture = textureOf(blit);
    const Affine toSprite = blit.toScreen.inverse();
    // One pixel to the right on screen moves this far in the sprite: {0.5, 0} when it is drawn
    // upright at twice its size.
    const Vec2 stride = toSprite.xAxis;
    if (blit.toScreen.determinant() == 0 || std::abs(stride.x) + std::abs(stride.y) > kLongestStride) return;

    const rows::Pixel tint = rows::premultiplied(blit.color);
    const Stride across(stride.x), down(stride.y);
    const auto layWalk = blit.hazy ? rows::layRoughWalkOver : rows::layWalkOver;
    // From the sprite's own pixels to the centres of the bordered texture's.
    const Vec2 toTexture = Vec2{0.5f, 0.5f} - blit.part.origin;
    for (int y = target.y; y < target.y + target.height; ++y) {
        const Vec2 start = toSprite({target.x + 0.5f, y + 0.5f}) + toTexture;
        // Coordinate 0 is the centre of the first border pixel and size + 1 that of the last, so
        // the limit takes in the whole fade at both edges.
        const Span span =
            stepsThatMeet(texture, blit.part.size + Vec2{1, 1}, start, across, down, target.width);
        if (span.from >= span.to) continue;
        // Rounding outwards is harmless: it only reaches what is clear.
        const int first = static_cast<int>(span.from),
                  end = std::min(static_cast<int>(span.to) + 1, target.width);
        const Vec2 from = start + stride * static_cast<float>(first);
        layWalk(at(target.x + first, y), end - first,
                {texture.pixels.data(), texture.width, texture.height, fixed(from.x), fixed(from.y),
                 fixed(stride.x), fixed(stride.y)},
                tint);
    }
}

}  // namespace tallowby
