/*
 * Declares a compositor that borrows its SDL renderer and never destroys it: the renderer must
 * outlive both the compositor and the textures it uploads.
 */
#pragma once

#include "engine/draw/compositor.h"

struct SDL_Renderer;

namespace tallowby {

/// Draws through one of SDL's accelerated renderers.
class GpuCompositor final : public Compositor {
public:
    explicit GpuCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}

    std::unique_ptr<Texture> upload(const Bitmap& bitmap) override;
    void draw(std::span<const Blit> blits) override;

private:
    void fill(const Blit& blit);
    void copy(const Blit& blit);

    SDL_Renderer* renderer_;
};

}  // namespace tallowby
