#pragma once

#include <memory>

#include "engine/draw/painter.h"

struct SDL_Window;

namespace tallowby {

/// The connection to the desktop.
class Display {
public:
    /// Throws, with a line fit to show the player, when there is none.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

class Window {
public:
    explicit Window(const Display& display);

    Vec2 pixels() const;
    /// The desktop gives pointer positions in its own units, which on a dense screen are larger.
    Vec2 toPixels(int x, int y) const;
    bool isMinimised() const;

    void show(App& app);

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    Painter painter_;
};

}  // namespace tallowby
