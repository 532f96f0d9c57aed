#include "engine/draw/shared_formats.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace tallowby {
namespace {

/// Of SVG, bitmaps and photos; of text; of photos without alpha.
constexpr std::uint32_t kMade[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24};

std::atomic<std::uint32_t> unheld{0};

/// Converts one pixel as Bitmap::take does, so that SDL settles how.
void convertOnce(std::uint32_t format) {
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, format);
    if (!pixel) return;
    SDL_FreeSurface(SDL_ConvertSurfaceFormat(pixel, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(pixel);
}

}  // namespace

SharedFormats::SharedFormats() {
    SDL_SIMDGetAlignment();
    for (const std::uint32_t format : kMade) {
        if (SDL_PixelFormat* held = SDL_AllocFormat(format)) held_.push_back(held);
        convertOnce(format);
    }
}

bool SharedFormats::holds(std::uint32_t format) {
    return std::find(std::begin(kMade), std::end(kMade), format) != std::end(kMade);
}

void SharedFormats::noteMade(std::uint32_t format) {
    // SDL gives each surface of a format with a palette, as greyscale photos have, a description
    // of its own, so those are never shared.
    if (!holds(format) && !SDL_ISPIXELFORMAT_INDEXED(format)) unheld.store(format, std::memory_order_relaxed);
}

std::uint32_t SharedFormats::lastUnheld() {
    return unheld.load(std::memory_order_relaxed);
}

SharedFormats::~SharedFormats() {
    for (SDL_PixelFormat* format : held_) SDL_FreeFormat(format);
}

}  // namespace tallowby
