/*
 * Encodes the last software-rendered frame as a PNG in a string, through a 24-bit surface and a
 * memory stream of fixed size. captureScreen draws the app afresh into a temporary target as large
 * as its canvas and encodes that.
 */
#include "engine/draw/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/app.h"

namespace tallowby {

Offscreen::Offscreen(Vec2 pixels) {
    frame_.resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

std::string Offscreen::png() const {
    const int width = frame_.width(), height = frame_.height();
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!plain) throw std::bad_alloc();
    // The stride counts pixels, hence the 4 bytes each. The target format has no alpha, so the
    // frame's fourth byte is dropped.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, frame_.pixels(), frame_.stride() * 4,
                      SDL_PIXELFORMAT_RGB24, plain->pixels, plain->pitch);

    // Room for a frame that does not compress at all.
    constexpr std::size_t kHeaderRoom = 4096;
    std::string file(static_cast<std::size_t>(width + 1) * height * 4 + kHeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool saved = IMG_SavePNG_RW(plain, stream, 0) == 0;
    // The stream's position is the number of bytes written, which cuts off the unused tail. The 0
    // passed to IMG_SavePNG_RW kept the stream open for this.
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(plain);
    // Thrown only now, so that the stream and the surface are released on failure too.
    if (!saved) throw std::runtime_error(std::string("cannot encode the frame: ") + SDL_GetError());
    return file;
}

std::string captureScreen(App& app) {
    Offscreen screen(app.canvas().pixels());
    screen.draw(app);
    return screen.png();
}

}  // namespace tallowby
