/*
 * Picks the compositor for a window: the GPU one if its renderer is accelerated, otherwise one
 * that draws in memory and shows the result through a single streaming texture.
 */
#include "engine/draw/window_compositor.h"

#include <SDL.h>

#include "engine/draw/gpu_compositor.h"
#include "engine/draw/soft_compositor.h"

namespace tallowby {
namespace {

// The renderer is borrowed and must outlive this object, whose destructor still frees a texture
// made with it.
class ShownSoftCompositor final : public Compositor {
public:
    explicit ShownSoftCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShownSoftCompositor() override { SDL_DestroyTexture(screen_); }

    std::unique_ptr<Texture> upload(const Bitmap& bitmap) override { return frame_.upload(bitmap); }

    void draw(std::span<const Blit> blits) override {
        // This has to come first, as it makes the texture and sizes the frame that the next lines
        // use.
        followWindowSize();
        frame_.draw(blits);
        // The pitch is in bytes and includes the gap after each row, at four bytes a pixel.
        SDL_UpdateTexture(screen_, nullptr, frame_.pixels(), frame_.stride() * 4);
        SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
    }

private:
    void followWindowSize() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        // The frame starts at 0 by 0, so the first draw to a window of any size creates the
        // texture.
        if (width == frame_.width() && height == frame_.height()) return;
        frame_.resize(width, height);
        SDL_DestroyTexture(screen_);
        // This format ignores the top byte, which matches the frame's rows.
        screen_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }

    SDL_Renderer* renderer_;
    SDL_Texture* screen_ = nullptr;
    SoftCompositor frame_;
};

}  // namespace

std::unique_ptr<Compositor> compositorFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // If the query fails, info is not read and drawing falls back to software.
    const bool accelerated =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
    if (accelerated) return std::make_unique<GpuCompositor>(renderer);
    return std::make_unique<ShownSoftCompositor>(renderer);
}

}  // namespace tallowby
