#include "engine/draw/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <future>
#include <sstream>
#include <stdexcept>

namespace tallowby {
namespace {

/// A stadium takes a tenth of a second on one core, so anything this large is drawn in bands at once.
constexpr int kLargePixels = 400'000;
constexpr int kBands = 4;

/// The loader rounds alpha down with each shape that it lays over another, and leaves pinholes where
/// shapes cross the edge. Opaque is much cheaper to draw, so what was meant to be is made so.
void mendAlpha(Bitmap& bitmap) {
    constexpr int kAsGoodAsOpaque = 240;
    constexpr int kDeepestPinhole = 128;
    const auto countBelow = [&](int alpha) {
        return static_cast<std::size_t>(
            std::ranges::count_if(bitmap.pixels, [alpha](Color pixel) { return pixel.a < alpha; }));
    };
    const bool isScenery =
        countBelow(kDeepestPinhole) == 0 && countBelow(kAsGoodAsOpaque) < bitmap.pixels.size() / 50;
    for (Color& pixel : bitmap.pixels) pixel.a = isScenery || pixel.a >= kAsGoodAsOpaque ? 255 : pixel.a;
}

Bitmap rasteriseBand(std::string svg, Rect region, int width, int height) {
    // The loader takes the last of an attribute, and has no other way to draw part of a document.
    const std::size_t tagEnd = svg.find('>', svg.find("<svg"));
    svg.insert(tagEnd,
               fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                           width, height, region.origin.x, region.origin.y, region.size.x, region.size.y));
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = Bitmap::take(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (bitmap.width != width || bitmap.height != height) throw std::runtime_error("an SVG does not decode");
    mendAlpha(bitmap);
    return bitmap;
}

}  // namespace

Rect viewBoxOf(const std::string& svg) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const std::size_t at = svg.find(kAttribute);
    Rect box;
    if (at != std::string::npos) {
        std::istringstream(svg.substr(at + kAttribute.size(), 80)) >> box.origin.x >> box.origin.y >>
            box.size.x >> box.size.y;
    }
    if (box.empty()) throw std::runtime_error("an SVG has no viewBox");
    return box;
}

Bitmap rasteriseSvg(const std::string& svg, Rect region, int width, int height) {
    if (width * height < kLargePixels || height < kBands) return rasteriseBand(svg, region, width, height);

    const float unitsPerRow = region.size.y / static_cast<float>(height);
    std::vector<std::future<Bitmap>> bands;
    for (int band = 0; band < kBands; ++band) {
        const int top = height * band / kBands, rows = height * (band + 1) / kBands - top;
        const Rect slice{region.origin + Vec2{0, top * unitsPerRow}, {region.size.x, rows * unitsPerRow}};
        bands.push_back(std::async(std::launch::async, rasteriseBand, svg, slice, width, rows));
    }
    Bitmap whole(width, height);
    auto next = whole.pixels.begin();
    for (auto& band : bands) next = std::ranges::copy(band.get().pixels, next).out;
    return whole;
}

}  // namespace tallowby
