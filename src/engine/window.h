#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace tallowby {

class App;
class Assets;
class Compositor;
class Painter;

/// The game's resizable window: passes the desktop's events to an app and shows its frames.
class Window {
public:
    /// Throws, with a line fit to show the player, when there is no display.
    Window(const std::string& title, const Assets& assets);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2 pixels() const;
    /// Needs an open window.
    static void copyToClipboard(std::string_view text);

    /// Hands over the pending events, sleeping up to `waitSeconds` for the first. Minimising pauses
    /// the app, restoring resumes it, and closing requests its quit.
    void pumpEvents(App& app, double waitSeconds = 0);
    void present(App& app);

private:
    void handle(App& app, const SDL_Event& event);
    Vec2 toPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace tallowby
