/*
 * Turns bitmaps into SDL textures and replays a list of blits on an SDL renderer. draw clears the
 * target to opaque black, then for each blit in order sets its clip and hands it to copy when it
 * has a sprite, or to fill when it has just a colour. Order matters, since later blits blend over
 * earlier ones. Presenting the finished frame is left to the caller.
 */
#include "engine/draw/gpu_compositor.h"

#include <SDL.h>

namespace tallowby {
namespace {

struct GpuTexture final : Texture {
    ~GpuTexture() override { SDL_DestroyTexture(handle); }

    SDL_Texture* handle = nullptr;
};

SDL_Rect toSdl(Rect rect) {
    const PixelRect pixels = PixelRect::nearest(rect);
    return {pixels.x, pixels.y, pixels.width, pixels.height};
}

}  // namespace

std::unique_ptr<Texture> GpuCompositor::upload(const Bitmap& bitmap) {
    auto texture = std::make_unique<GpuTexture>();
    texture->handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        bitmap.width, bitmap.height);
    if (!texture->handle) return nullptr;
    // Rows are packed without padding, so the pitch in bytes is the width times the size of a
    // Color.
    SDL_UpdateTexture(texture->handle, nullptr, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Color)));
    SDL_SetTextureScaleMode(texture->handle, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_BLEND);
    return texture;
}

void GpuCompositor::draw(std::span<const Blit> blits) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Blit& blit : blits) {
        const SDL_Rect clip = toSdl(blit.clip);
        SDL_RenderSetClipRect(renderer_, &clip);
        blit.sprite ? copy(blit) : fill(blit);
    }
}

void GpuCompositor::fill(const Blit& blit) {
    // The upright bounds are filled, so a turned rectangle would come out as the box around it.
    const SDL_Rect target = toSdl(blit.toScreen.bounds(blit.part));
    SDL_SetRenderDrawColor(renderer_, blit.color.r, blit.color.g, blit.color.b, blit.color.a);
    SDL_RenderFillRect(renderer_, &target);
}

void GpuCompositor::copy(const Blit& blit) {
    SDL_Texture* texture = static_cast<const GpuTexture&>(*blit.sprite->texture).handle;
    // Both modulations stay on the texture after the call, and one sprite can serve several blits,
    // so they are set afresh each time.
    SDL_SetTextureColorMod(texture, blit.color.r, blit.color.g, blit.color.b);
    SDL_SetTextureAlphaMod(texture, blit.color.a);
    // The texture starts at the area's origin, not at the raster's: a part from x 12 in an area
    // from x 10 reads from texel 2.
    const SDL_Rect source = toSdl({blit.part.origin - blit.sprite->area.origin, blit.part.size});
    const Affine& toScreen = blit.toScreen;
    if (blit.isPlain()) {
        const SDL_Rect target = toSdl({toScreen(blit.part.origin), blit.part.size});
        SDL_RenderCopy(renderer_, texture, &source, &target);
        return;
    }
    // SDL turns the target about its own centre, so an upright rectangle of the scaled size is
    // placed around the transformed centre. An x axis of (0, 2) makes a part 10 wide 20 wide,
    // turned by 90 degrees.
    const Vec2 size = blit.part.size * Vec2{toScreen.xAxis.length(), toScreen.yAxis.length()};
    const Vec2 corner = toScreen(blit.part.centre()) - size * 0.5f;
    const SDL_FRect target{corner.x, corner.y, size.x, size.y};
    // The angle follows the x axis, so a mirroring has to show as a vertical flip: an x axis of
    // (-1, 0) with a y axis of (0, 1) gives 180 degrees plus the flip, which mirrors left to
    // right.
    SDL_RenderCopyExF(renderer_, texture, &source, &target,
                      toDegrees(std::atan2(toScreen.xAxis.y, toScreen.xAxis.x)), nullptr,
                      toScreen.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace tallowby
