#include "engine/draw/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <future>
#include <sstream>
#include <stdexcept>

#include "engine/draw/shared_formats.h"

namespace tallowby {
namespace {

/// A stadium takes a tenth of a second on one core, so anything this large is drawn in bands at once.
constexpr int kLargePixels = 400'000;
constexpr int kBands = 4;

/// The loader rounds alpha down with each shape that it lays over another, and leaves pinholes where
/// shapes cross the edge. Opaque is much cheaper to draw, so what was meant to be is made so.
constexpr int kAsGoodAsOpaque = 240;
constexpr int kDeepestPinhole = 128;

/// One band of a picture, with what it has of less than opaque: the picture is mended as a whole.
struct Band {
    Bitmap bitmap;
    std::size_t pinholes = 0;
    std::size_t faint = 0;
};

std::size_t countBelow(const Bitmap& bitmap, int alpha) {
    return static_cast<std::size_t>(
        std::ranges::count_if(bitmap.pixels, [alpha](Color pixel) { return pixel.a < alpha; }));
}

/// Scenery is opaque but for a few faint seams; anything else only loses what the loader rounded down.
void mendAlpha(Bitmap& picture, std::size_t pinholes, std::size_t faint) {
    const bool isScenery = pinholes == 0 && faint < picture.pixels.size() / 50;
    for (Color& pixel : picture.pixels) pixel.a = isScenery || pixel.a >= kAsGoodAsOpaque ? 255 : pixel.a;
}

Band rasteriseBand(std::string svg, Rect region, int width, int height) {
    // The loader takes the last of an attribute, and has no other way to draw part of a document.
    const std::size_t tagEnd = svg.find('>', svg.find("<svg"));
    svg.insert(tagEnd,
               fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                           width, height, region.origin.x, region.origin.y, region.size.x, region.size.y));
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = Bitmap::take(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (bitmap.width != width || bitmap.height != height) throw std::runtime_error("an SVG does not decode");
    const std::size_t pinholes = countBelow(bitmap, kDeepestPinhole),
                      faint = countBelow(bitmap, kAsGoodAsOpaque);
    return {std::move(bitmap), pinholes, faint};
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
    if (width * height < kLargePixels || height < kBands) {
        Band whole = rasteriseBand(svg, region, width, height);
        mendAlpha(whole.bitmap, whole.pinholes, whole.faint);
        return std::move(whole.bitmap);
    }

    // The sprite cache holds them as well, but a picture may also be drawn without one.
    const SharedFormats formats;
    const float unitsPerRow = region.size.y / static_cast<float>(height);
    std::vector<std::future<Band>> bands;
    for (int band = 0; band < kBands; ++band) {
        const int top = height * band / kBands, rows = height * (band + 1) / kBands - top;
        const Rect slice{region.origin + Vec2{0, top * unitsPerRow}, {region.size.x, rows * unitsPerRow}};
        bands.push_back(std::async(std::launch::async, rasteriseBand, svg, slice, width, rows));
    }
    Bitmap whole(width, height);
    std::size_t pinholes = 0, faint = 0;
    auto next = whole.pixels.begin();
    for (auto& future : bands) {
        const Band band = future.get();
        next = std::ranges::copy(band.bitmap.pixels, next).out;
        pinholes += band.pinholes;
        faint += band.faint;
    }
    mendAlpha(whole, pinholes, faint);
    return whole;
}

}  // namespace tallowby
