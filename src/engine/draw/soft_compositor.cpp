#include "engine/draw/soft_compositor.h"

#include "engine/draw/pixel_rows.h"

namespace tallowby {
namespace {

using rows::Pixel;

/// Squeezed further than this a sprite is a sliver, and its walk would overflow.
constexpr float kLongestStride = 64;

/// The columns of a row that hold anything, and the longest stretch of them that is opaque. Most of
/// a panel can then be copied instead of blended, and most of a cut-out's margin skipped.
struct RowRuns {
    int from = 0;
    int solidFrom = 0;
    int solidTo = 0;
    int to = 0;
};

RowRuns runsOf(const Pixel* row, int width) {
    // Shorter stretches cost more to copy apart than they save.
    constexpr int kShortestSolid = 48;
    RowRuns runs{.to = width};
    while (runs.from < runs.to && row[runs.from] == 0) ++runs.from;
    while (runs.to > runs.from && row[runs.to - 1] == 0) --runs.to;
    runs.solidFrom = runs.solidTo = runs.to;
    for (int start = runs.from, end = start; start < runs.to; start = ++end) {
        while (end < runs.to && row[end] >> 24 >= Bitmap::kAsGoodAsOpaque) ++end;
        if (end - start < std::max(kShortestSolid, runs.solidTo - runs.solidFrom)) continue;
        runs.solidFrom = start;
        runs.solidTo = end;
    }
    return runs;
}

/// Premultiplied, inside a clear border of one pixel that the filter fades its edges into.
struct SoftTexture final : Texture {
    const Pixel* at(int x, int y) const {
        return pixels.data() + static_cast<std::size_t>(y + 1) * width + x + 1;
    }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::vector<RowRuns> runs;
};

const SoftTexture& textureOf(const Blit& blit) {
    return static_cast<const SoftTexture&>(*blit.sprite->texture);
}

struct Span {
    float from;
    float to;

    /// Narrows to the steps at which `start + step * stride` lies between 0 and `limit`.
    void keepInside(float start, float stride, float limit) {
        if (stride == 0) {
            if (start < 0 || start > limit) to = from;
            return;
        }
        const float enters = -start / stride, leaves = (limit - start) / stride;
        from = std::max(from, std::min(enters, leaves));
        to = std::min(to, std::max(enters, leaves));
    }
};

std::int32_t fixed(float value) {
    return static_cast<std::int32_t>(value * 65536);
}

}  // namespace

void SoftCompositor::resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    sampled_.resize(width);
    tinted_.resize(width);
}

std::unique_ptr<Texture> SoftCompositor::upload(const Bitmap& bitmap) {
    auto texture = std::make_unique<SoftTexture>();
    texture->width = bitmap.width + 2;
    texture->height = bitmap.height + 2;
    texture->pixels.resize(static_cast<std::size_t>(texture->width) * texture->height);
    for (int y = 0; y < bitmap.height; ++y) {
        rows::premultiply(&texture->pixels[(y + 1) * texture->width + 1], &bitmap.pixels[y * bitmap.width],
                          bitmap.width);
        texture->runs.push_back(runsOf(texture->at(0, y), bitmap.width));
    }
    return texture;
}

void SoftCompositor::draw(std::span<const Blit> blits) {
    for (const Blit& blit : blits) {
        const PixelRect clip = PixelRect::nearest(blit.clip).within({0, 0, width_, height_});
        if (!blit.sprite) {
            fill(blit, clip);
        } else {
            blit.isPlain() ? copy(blit, clip) : warp(blit, clip);
        }
    }
}

void SoftCompositor::fill(const Blit& blit, PixelRect clip) {
    const PixelRect target = PixelRect::nearest(blit.toScreen.bounds(blit.part)).within(clip);
    if (target.width == 0) return;
    for (int y = target.y; y < target.y + target.height; ++y) {
        rows::layColorOver(at(target.x, y), rows::premultiplied(blit.color), target.width);
    }
}

void SoftCompositor::copy(const Blit& blit, PixelRect clip) {
    const PixelRect whole = PixelRect::nearest({blit.toScreen(blit.part.origin), blit.part.size});
    const PixelRect target = whole.within(clip);
    if (target.width == 0) return;
    const SoftTexture& texture = textureOf(blit);
    const auto inClip = [left = target.x - whole.x, &target](int column) {
        return std::clamp(column, left, left + target.width);
    };
    for (int y = target.y; y < target.y + target.height; ++y) {
        const Pixel* row = texture.at(0, y - whole.y);
        const RowRuns& runs = texture.runs[y - whole.y];
        const int from = inClip(runs.from), to = inClip(runs.to);
        const int solidFrom = blit.color == kWhite ? inClip(runs.solidFrom) : to;
        const int solidTo = blit.color == kWhite ? inClip(runs.solidTo) : to;
        layRow(blit, whole.x + from, y, row + from, solidFrom - from);
        std::copy(row + solidFrom, row + solidTo, at(whole.x + solidFrom, y));
        layRow(blit, whole.x + solidTo, y, row + solidTo, to - solidTo);
    }
}

void SoftCompositor::warp(const Blit& blit, PixelRect clip) {
    const SoftTexture& texture = textureOf(blit);
    const Affine toSprite = blit.toScreen.inverse();
    const Vec2 stride = toSprite.xAxis;
    if (blit.toScreen.determinant() == 0 || stride.length() > kLongestStride) return;

    const Rect bounds = blit.toScreen.bounds(blit.part);
    const PixelRect target =
        PixelRect::nearest({bounds.origin - Vec2{2, 2}, bounds.size + Vec2{4, 4}}).within(clip);
    // From the sprite's own pixels to the centres of the bordered texture's.
    const Vec2 toTexture = Vec2{0.5f, 0.5f} - blit.part.origin;
    for (int y = target.y; y < target.y + target.height; ++y) {
        const Vec2 start = toSprite({target.x + 0.5f, y + 0.5f}) + toTexture;
        Span span{0, static_cast<float>(target.width)};
        span.keepInside(start.x, stride.x, blit.part.size.x + 1);
        span.keepInside(start.y, stride.y, blit.part.size.y + 1);
        if (span.from >= span.to) continue;
        const int first = static_cast<int>(std::ceil(span.from));
        const int count = static_cast<int>(std::ceil(span.to)) - first;
        const Vec2 from = start + stride * static_cast<float>(first);
        rows::sample(sampled_.data(), texture.pixels.data(), texture.width, texture.height,
                     {fixed(from.x), fixed(from.y), fixed(stride.x), fixed(stride.y)}, count);
        layRow(blit, target.x + first, y, sampled_.data(), count);
    }
}

void SoftCompositor::layRow(const Blit& blit, int x, int y, const Pixel* source, int count) {
    if (count == 0) return;
    if (blit.color != kWhite) {
        rows::multiply(tinted_.data(), source, blit.color, count);
        source = tinted_.data();
    }
    rows::layOver(at(x, y), source, count);
}

}  // namespace tallowby
