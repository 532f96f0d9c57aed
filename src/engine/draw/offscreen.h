#pragma once

#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/draw/painter.h"

struct SDL_Surface;

namespace tallowby {

/// Draws frames into memory with the software renderer: for the driver, tests and screen capture.
class Offscreen {
public:
    explicit Offscreen(Vec2 pixels);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    void draw(App& app);
    Color pixel(int x, int y) const;
    /// The last frame drawn, as the content of a PNG file.
    std::string png() const;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
};

/// What the app shows now, as the content of a PNG file.
std::string captureScreen(App& app);

}  // namespace tallowby
