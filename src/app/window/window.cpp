/*
 * Opens the connection to the desktop and the one window that the game is drawn in. Display must
 * be built first and outlive the Window, since its destructor shuts SDL down. After that the frame
 * loop asks the Window for its size in pixels, compares it with the canvas, and calls show to draw
 * and present a frame.
 */
#include "app/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/app.h"

namespace tallowby {

namespace {

constexpr const char* kTitle = "Tallowby Cricket";
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to choose, SDL falls back to a driver that shows nothing, and the game would run unseen.
std::string desktopDrivers() {
    // An explicit choice wins over detection. With both display variables set, SDL tries x11 first
    // and then wayland.
    if (isSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (isSet("WAYLAND_DISPLAY")) return "wayland";
    throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

template <class T>
T* orThrow(T* created) {
    if (!created) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    return created;
}

SDL_Window* createWindow() {
    Vec2 size = Canvas::kReference;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        // Shrinks both sides by one factor to keep the shape, and never enlarges: a desktop with
        // half the reference width gives at most 0.5. If the bounds cannot be read, the reference
        // size stands.
        size = size * std::min({1.f, room.w / size.x, room.h / size.y});
    }
    SDL_Window* window = orThrow(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                                  static_cast<int>(size.x), static_cast<int>(size.y),
                                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

}  // namespace

Display::Display() {
    // The hints come before SDL_Init because SDL reads the video driver and signal hints while it
    // starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, desktopDrivers().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // SDL would otherwise turn SIGINT and SIGTERM into quit events; the frame loop watches
    // StopSignals for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Two players may share a desktop: the click that brings a window forward is also its tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
}

Display::~Display() {
    SDL_Quit();
}

Window::Window(const Display&)
    : window_(createWindow(), SDL_DestroyWindow),
      renderer_(orThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)), SDL_DestroyRenderer),
      painter_(renderer_.get()) {}

Vec2 Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // At least 1 by 1, so that a failed query or an empty output never yields a zero size.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Window::toPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // One factor, taken from the widths, serves both axes: a window 960 units wide with 1920
    // pixels of output turns (100, 50) into (200, 100).
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (pixels().x / static_cast<float>(std::max(width, 1)));
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::show(App& app) {
    if (app.keepsScreenAwake()) SDL_DisableScreenSaver();
    painter_.drawFrame(app);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace tallowby
