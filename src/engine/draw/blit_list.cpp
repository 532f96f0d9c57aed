/*
 * Collects a frame's blits in painting order and then draws them with an SDL renderer. A frame
 * runs through begin, add for each blit from back to front, and submit. A blit that covers the
 * screen throws away what was added before it and also spares the background fill. Blits hold
 * plain pointers to their sprites, which must therefore live until submit has run.
 */
#include "engine/draw/blit_list.h"

#include <SDL.h>

namespace tallowby {
namespace {

constexpr Color kBackground = rgb(0x0a1238);

SDL_Rect wholePixels(Rect rect) {
    // Floor rounds the same way on both sides of zero, where a bare cast would pull negatives
    // towards it: -0.6 becomes -1 and 10.5 becomes 11.
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    return {nearest(rect.origin.x), nearest(rect.origin.y), nearest(rect.size.x), nearest(rect.size.y)};
}

void fill(SDL_Renderer* renderer, const SDL_Rect* rect, Color color) {
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, rect);
}

void copy(SDL_Renderer* renderer, const Blit& blit) {
    SDL_Texture* texture = blit.sprite->texture;
    // Blending can be skipped only if no pixel lets the background through. A see-through tint
    // does, and so do the edges of a turned sprite.
    const bool solid = blit.sprite->opaque && blit.color.a == 255 && blit.degrees == 0;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Tint and alpha stay set on the texture between draws, so they are set for each blit, white
    // included.
    SDL_SetTextureColorMod(texture, blit.color.r, blit.color.g, blit.color.b);
    SDL_SetTextureAlphaMod(texture, blit.color.a);
    const SDL_Rect source{0, 0, blit.columns, static_cast<int>(blit.sprite->area.size.y)};
    // An upright sprite lands on whole pixels and stays sharp. Others keep fractional positions.
    if (blit.degrees == 0 && !blit.mirrored) {
        const SDL_Rect target = wholePixels(blit.target);
        SDL_RenderCopy(renderer, texture, &source, &target);
        return;
    }
    const SDL_FRect target{blit.target.origin.x, blit.target.origin.y, blit.target.size.x,
                           blit.target.size.y};
    // The null centre makes SDL turn the sprite about the middle of its target.
    SDL_RenderCopyExF(renderer, texture, &source, &target, blit.degrees, nullptr,
                      blit.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace

void BlitList::begin(Vec2 screenPixels) {
    screen_ = screenPixels;
    covered_ = false;
    blits_.clear();
}

// Drops what would not show. Sides under half a pixel would round to 0 in wholePixels.
void BlitList::add(const Blit& blit) {
    if (blit.color.a == 0 || blit.clip.empty() || blit.target.size.x < 0.5f || blit.target.size.y < 0.5f)
        return;
    if (coversScreen(blit)) {
        blits_.clear();
        covered_ = true;
    }
    blits_.push_back(blit);
}

bool BlitList::coversScreen(const Blit& blit) const {
    if ((blit.sprite && !blit.sprite->opaque) || blit.color.a < 255 || blit.degrees != 0) return false;
    const Vec2 shown = blit.target.intersection(blit.clip).size;
    // Half a pixel of slack absorbs rounding: 1279.6 counts as covering 1280. Only sizes are
    // compared, which is enough as long as the clip lies within the screen.
    return shown.x + 0.5f > screen_.x && shown.y + 0.5f > screen_.y;
}

void BlitList::submit(SDL_Renderer* renderer) const {
    // The renderer keeps its clip between calls, so the last blit's clip would otherwise cut off
    // the background.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!covered_) fill(renderer, nullptr, kBackground);
    for (const Blit& blit : blits_) {
        const SDL_Rect clip = wholePixels(blit.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        if (blit.sprite) {
            copy(renderer, blit);
        } else {
            const SDL_Rect target = wholePixels(blit.target);
            fill(renderer, &target, blit.color);
        }
    }
}

}  // namespace tallowby
