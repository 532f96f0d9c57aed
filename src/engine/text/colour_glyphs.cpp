/*
 * Makes a smaller copy of a picture, or a white silhouette of it grown by an outline. Shrinking
 * takes two passes, rows into a float buffer and then that buffer's columns into the result, with
 * colours kept premultiplied and unrounded until the end. Growing uses only the alpha of each
 * pixel.
 */
#include "engine/text/colour_glyphs.h"

#include <array>
#include <cmath>

namespace tallowby {
namespace {

using Premultiplied = std::array<float, 4>;

// Weighting by alpha keeps the hidden colour of transparent pixels out of the averages. Alpha
// itself stays on the scale of 0 to 255.
Premultiplied premultiplied(Color color) {
    const float alpha = color.a / 255.f;
    return {color.r * alpha, color.g * alpha, color.b * alpha, static_cast<float>(color.a)};
}

Color straight(const Premultiplied& sum) {
    // With no alpha there is no colour to recover, and the division below would be by zero.
    if (sum[3] <= 0) return {};
    const auto channel = [&](float value) {
        // Red 200 at alpha 128 is held as about 100.4, and 100.4 * 255 / 128 gives 200 again.
        return static_cast<std::uint8_t>(std::clamp(std::lround(value * 255 / sum[3]), 0L, 255L));
    };
    return {channel(sum[0]), channel(sum[1]), channel(sum[2]),
            static_cast<std::uint8_t>(std::clamp(std::lround(sum[3]), 0L, 255L))};
}

/// One row or column of `count` source pixels, `stride` apart, resampled to `size` pixels.
template <class Source, class Target>
void resample(int count, int size, Source source, Target target) {
    const float step = static_cast<float>(count) / size;
    for (int i = 0; i < size; ++i) {
        const float from = i * step, to = (i + 1) * step;
        Premultiplied sum{};
        // Shrinking 5 pixels to 2 makes the step 2.5, so the first new pixel takes pixels 0, 1 and
        // half of 2, weighted 0.4, 0.4 and 0.2.
        for (int s = static_cast<int>(from); s < count && s < to; ++s) {
            const float weight = (std::min(to, s + 1.f) - std::max(from, static_cast<float>(s))) / step;
            const Premultiplied value = source(s);
            for (int c = 0; c < 4; ++c) sum[c] += value[c] * weight;
        }
        target(i, sum);
    }
}

}  // namespace

Bitmap shrunk(const Bitmap& picture, float factor) {
    if (picture.pixels.empty() || factor >= 1) return picture;
    const int width = std::max(1, static_cast<int>(std::lround(picture.width * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height * factor)));
    std::vector<Premultiplied> across(static_cast<std::size_t>(width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        resample(
            picture.width, width, [&](int x) { return premultiplied(picture.at(x, y)); },
            [&](int x, const Premultiplied& sum) { across[static_cast<std::size_t>(y) * width + x] = sum; });
    }
    Bitmap result(width, height);
    for (int x = 0; x < width; ++x) {
        resample(
            picture.height, height, [&](int y) { return across[static_cast<std::size_t>(y) * width + x]; },
            [&](int y, const Premultiplied& sum) { result.at(x, y) = straight(sum); });
    }
    return result;
}

Bitmap widened(const Bitmap& picture, int outline) {
    Bitmap result(picture.width + 2 * outline, picture.height + 2 * outline, {255, 255, 255, 0});
    const int reach = outline * outline;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t alpha = picture.at(x, y).a;
            if (alpha == 0) continue;
            for (int dy = -outline; dy <= outline; ++dy) {
                for (int dx = -outline; dx <= outline; ++dx) {
                    // The reach is a disc: for an outline of 2, offset (1, 1) gives 2 and counts,
                    // while (2, 1) gives 5 and does not.
                    if (dx * dx + dy * dy > reach) continue;
                    std::uint8_t& covered = result.at(x + outline + dx, y + outline + dy).a;
                    // The strongest alpha within reach wins, so overlapping discs do not add up
                    // and soft edges stay soft.
                    covered = std::max(covered, alpha);
                }
            }
        }
    }
    return result;
}

}  // namespace tallowby
