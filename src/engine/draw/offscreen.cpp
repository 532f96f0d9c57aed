#include "engine/draw/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/app.h"

namespace tallowby {

Offscreen::Offscreen(Vec2 pixels)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 32,
                                              SDL_PIXELFORMAT_RGB888)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    }
    painter_ = std::make_unique<Painter>(renderer_);
}

Offscreen::~Offscreen() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void Offscreen::draw(App& app) {
    painter_->drawFrame(app);
    SDL_RenderFlush(renderer_);
}

Color Offscreen::pixel(int x, int y) const {
    const char* row = static_cast<const char*>(surface_->pixels) + y * surface_->pitch;
    return rgb(reinterpret_cast<const std::uint32_t*>(row)[x]);
}

std::string Offscreen::png() const {
    // Room for a frame that does not compress at all.
    constexpr std::size_t kHeaderRoom = 4096;
    std::string file(static_cast<std::size_t>(surface_->pitch + 8) * surface_->h + kHeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* plain = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    const bool saved = plain && IMG_SavePNG_RW(plain, stream, 0) == 0;
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_FreeSurface(plain);
    SDL_RWclose(stream);
    if (!saved) throw std::runtime_error(std::string("cannot encode the frame: ") + SDL_GetError());
    return file;
}

std::string captureScreen(App& app) {
    Offscreen screen(app.canvas().pixels());
    screen.draw(app);
    return screen.png();
}

}  // namespace tallowby
