#pragma once

#include <string>

#include "engine/draw/painter.h"
#include "engine/draw/soft_compositor.h"

namespace tallowby {

/// Draws frames into memory with the software renderer: for the driver, tests and screen capture.
class Offscreen {
public:
    explicit Offscreen(Vec2 pixels);

    void draw(App& app) { painter_.drawFrame(app); }
    Color pixel(int x, int y) const { return rgb(frame_.pixels()[y * frame_.stride() + x]); }
    /// The last frame drawn, as the content of a PNG file.
    std::string png() const;

private:
    SoftCompositor frame_;
    Painter painter_{frame_};
};

/// What the app shows now, as the content of a PNG file.
std::string captureScreen(App& app);

}  // namespace tallowby
