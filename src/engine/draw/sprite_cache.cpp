#include "engine/draw/sprite_cache.h"

#include <SDL.h>

namespace tallowby {
namespace {

constexpr double kBudgetScreenfuls = 10;
/// Evicting well below the budget keeps a ticking clock from causing a sweep every frame.
constexpr double kShareKept = 0.8;

double pixelsOf(const Sprite& sprite) {
    return static_cast<double>(sprite.area.size.x) * sprite.area.size.y;
}

SDL_Texture* upload(SDL_Renderer* renderer, const Bitmap& bitmap, bool opaque) {
    // The screen's own format, for which SDL's software blitters have their fast paths.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return texture;
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + y * pitch);
        for (int x = 0; x < bitmap.width; ++x) row[x] = bitmap.at(x, y).argb();
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

SpriteCache::~SpriteCache() {
    for (const auto& [key, sprite] : sprites_) SDL_DestroyTexture(sprite.texture);
}

const Sprite* SpriteCache::find(std::uint64_t key) {
    const auto found = sprites_.find(key);
    if (found == sprites_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second;
}

const Sprite& SpriteCache::add(std::uint64_t key, const Bitmap& bitmap) {
    Sprite& sprite = sprites_[key];
    sprite.lastUsed = frame_;
    if (bitmap.pixels.empty()) return sprite;
    sprite.opaque = bitmap.isOpaque();
    sprite.texture = upload(renderer_, bitmap, sprite.opaque);
    sprite.area = {{static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)},
                   {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    pixelsHeld_ += pixelsOf(sprite);
    return sprite;
}

void SpriteCache::endFrame(Vec2 screenPixels) {
    const std::uint64_t drawn = frame_++;
    const double budget = kBudgetScreenfuls * screenPixels.x * screenPixels.y;
    if (pixelsHeld_ <= budget) return;

    std::vector<std::pair<std::uint64_t, std::uint64_t>> stale;
    for (const auto& [key, sprite] : sprites_) {
        if (sprite.lastUsed != drawn) stale.emplace_back(sprite.lastUsed, key);
    }
    std::sort(stale.begin(), stale.end());
    for (const auto& [lastUsed, key] : stale) {
        if (pixelsHeld_ <= budget * kShareKept) break;
        pixelsHeld_ -= pixelsOf(sprites_[key]);
        SDL_DestroyTexture(sprites_[key].texture);
        sprites_.erase(key);
    }
}

}  // namespace tallowby
