/*
 * Opens the game's window through SDL, turns SDL's events into input for the app and shows its
 * frames. The constructor builds in layers, each needing the one before: hints, video driver,
 * window, renderer, compositor, painter. `pumpEvents` waits, empties the event queue through
 * `handle` and then passes on a changed size; `present` draws a frame and shows it. Positions
 * reach the input in pixels of the output, not in SDL's window units.
 */
#include "engine/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/app.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture_raster.h"
#include "engine/draw/window_compositor.h"

namespace tallowby {
namespace {

constexpr int kIconSide = 128;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to choose, SDL tries drivers that complain aloud, and then falls back on one that shows
/// nothing: the game would run unseen. SDL_VIDEODRIVER still overrides this choice.
bool connectToDesktop() {
    // SDL tries these in order, so X11 comes first and Wayland is tried only where a session
    // offers it.
    const char* drivers = isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // An override would beat the environment variable, so the hint drops to the lowest priority
    // when the player has set one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers,
                            isSet("SDL_VIDEODRIVER") ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Whether OpenGL is only being imitated on the processor, as in a virtual machine.
bool isEmulated(SDL_Renderer* renderer) {
    constexpr unsigned kGlRenderer = 0x1F01;
    SDL_RendererInfo info;
    // The prefix also covers the OpenGL ES renderers. Other kinds have no OpenGL name to ask for.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    // Looked up at run time in the driver that SDL loaded, which needs the context that came with
    // the renderer.
    const auto glGetString =
        reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
    // Mesa's two software rasterisers, as they name themselves.
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

/// SDL's own software renderer costs a fraction of an emulated OpenGL, but only X11 can show it directly.
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const bool onX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    // The first renderer stays if the player named a driver, if it runs on real hardware, or if
    // the software one could not show its picture directly. A null one goes back to the
    // constructor, which reports it.
    if (!renderer || !onX11 || isSet("SDL_RENDER_DRIVER") || !isEmulated(renderer)) return renderer;
    // A window can have only one renderer, so the first must go before the second is made.
    SDL_DestroyRenderer(renderer);
    // Otherwise SDL may show the software renderer's picture through an accelerated texture, which
    // brings the emulated OpenGL back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void setIcon(SDL_Window* window, const Assets& assets) {
    Bitmap icon = rasterisePicture(assets, Picture::art("ui/app_icon"), kIconSide, kIconSide, Fit::Contain);
    // The surface borrows the bitmap's pixels, four bytes each, so `icon` must outlive it. Freeing
    // the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void pasteClipboard(Input& input) {
    // SDL hands over a copy that must be freed with its own function; on failure it is an empty
    // string.
    char* text = SDL_GetClipboardText();
    input.feedText(text);
    SDL_free(text);
}

void handleKey(Input& input, const SDL_KeyboardEvent& key) {
    const bool control = key.keysym.mod & KMOD_CTRL;
    switch (key.keysym.sym) {
        // Repeats are ignored, so holding the key down goes back only one step.
        case SDLK_ESCAPE: return key.repeat ? void() : input.feedBack();
        case SDLK_BACKSPACE: return input.feedKey(EditKey::Backspace);
        case SDLK_DELETE: return input.feedKey(EditKey::Delete);
        case SDLK_LEFT: return input.feedKey(EditKey::Left);
        case SDLK_RIGHT: return input.feedKey(EditKey::Right);
        case SDLK_HOME: return input.feedKey(EditKey::Home);
        case SDLK_END: return input.feedKey(EditKey::End);
        case SDLK_KP_ENTER:
        case SDLK_RETURN: return input.feedKey(EditKey::Enter);
        // Without Ctrl, letters are left to the text input events, which know the keyboard layout;
        // taking them here too would handle them twice.
        case SDLK_a: return control ? input.feedKey(EditKey::SelectAll) : void();
        case SDLK_v: return control ? pasteClipboard(input) : void();
        default: return;
    }
}

void handleWindowChange(App& app, Uint8 change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return app.pause();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return app.resume();
        default: return;
    }
}

}  // namespace

Window::Window(const std::string& title, const Assets& assets) {
    // Two players share one desktop: the click that focuses a window is also a tap in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen awake by default. This leaves the screen saver on until `pumpEvents`
    // finds that the app wants it off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks X11 desktops to stop compositing for its windows; this leaves the
    // desktop's effects on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!connectToDesktop()) {
        throw std::runtime_error("there is no display to open the window on");
    }
    const int width = static_cast<int>(Canvas::kReference.x), height = static_cast<int>(Canvas::kReference.y);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = createRenderer(window_);
    if (!renderer_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, width / 2, height / 2);
    setIcon(window_, assets);
    compositor_ = compositorFor(renderer_);
    painter_ = std::make_unique<Painter>(*compositor_);
}

Window::~Window() {
    // Taken down in reverse: the painter refers to the compositor, which was made for the
    // renderer, which belongs to the window.
    painter_.reset();
    compositor_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::pixels() const {
    int width = 0, height = 0;
    // On a high-density display this is larger than the window's size, which SDL counts in its own
    // units.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::copyToClipboard(std::string_view text) {
    // A view need not end in a null character, as SDL requires, so the text is copied into a
    // string first.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) logError("No clipboard: {}", SDL_GetError());
}

Vec2 Window::toPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Goes by shares of the window: with 400 units across 800 pixels, x = 100 is a quarter of the
    // way, which is pixel 200.
    return Vec2{static_cast<float>(x) / width, static_cast<float>(y) / height} * pixels();
}

void Window::pumpEvents(App& app, double waitSeconds) {
    SDL_Event event;
    // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
    // below. The wait is cut to whole milliseconds.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    while (SDL_PollEvent(&event)) handle(app, event);
    // Comparing sizes after every pump catches a change whatever caused it, including a move to a
    // display of another density.
    if (pixels() != app.canvas().pixels()) app.resize(pixels());
    if (app.keepsScreenAwake() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
}

void Window::handle(App& app, const SDL_Event& event) {
    Input& input = app.input();
    switch (event.type) {
        case SDL_QUIT: return app.requestQuit();
        case SDL_WINDOWEVENT: return handleWindowChange(app, event.window.event);
        case SDL_KEYDOWN: return handleKey(input, event.key);
        case SDL_TEXTINPUT: return input.feedText(event.text.text);
        case SDL_MOUSEWHEEL: return input.feedWheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION: return input.feedMove(toPixels(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 pixel = toPixels(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? input.feedPress(pixel) : input.feedRelease(pixel);
        }
        default: return;
    }
}

void Window::present(App& app) {
    painter_->drawFrame(app);
    SDL_RenderPresent(renderer_);
}

}  // namespace tallowby
