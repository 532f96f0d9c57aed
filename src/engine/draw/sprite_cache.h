#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/draw/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tallowby {

/// A bitmap handed to the renderer. The texture is null when there is nothing to draw.
struct Sprite {
    SDL_Texture* texture = nullptr;
    /// In pixels, from the top left of the rectangle it was made for.
    Rect area;
    bool opaque = false;
    std::uint64_t lastUsed = 0;
};

/// Keeps rasters, which are dear to make, and lets the stalest go when they outgrow their budget.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    const Sprite* find(std::uint64_t key);
    const Sprite& add(std::uint64_t key, const Bitmap& bitmap);
    /// The budget is counted in screenfuls, so that it suits any window.
    void endFrame(Vec2 screenPixels);

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Sprite> sprites_;
    std::uint64_t frame_ = 1;
    double pixelsHeld_ = 0;
};

}  // namespace tallowby
