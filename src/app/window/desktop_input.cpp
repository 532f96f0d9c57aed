/*
 * Drains SDL's event queue once per call and translates each event for Input. Pointer positions go
 * through the window first, because SDL reports them in window units and Input is fed pixels.
 * Typed characters and editing keys take separate routes: text comes from SDL_TEXTINPUT, and key
 * presses yield only editing commands and the back key.
 */
#include "app/window/desktop_input.h"

#include <SDL.h>

#include "app/window/window.h"
#include "engine/app.h"

namespace tallowby {

namespace {

std::optional<EditKey> editKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        // Without Ctrl this is an ordinary letter, which arrives as text instead.
        case SDLK_a: return key.mod & KMOD_CTRL ? std::optional(EditKey::SelectAll) : std::nullopt;
        default: return std::nullopt;
    }
}

void feedKey(Input& input, const SDL_KeyboardEvent& event) {
    // A held Escape counts as one step back, whereas the editing keys below do repeat while held.
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) input.feedBack();
    if (const auto key = editKeyOf(event.keysym)) input.feedKey(*key);
}

void feedButton(Input& input, const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 pixel = window.toPixels(event.x, event.y);
    event.state == SDL_PRESSED ? input.feedPress(pixel) : input.feedRelease(pixel);
}

}  // namespace

void feedDesktopEvents(App& app, const Window& window) {
    Input& input = app.input();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: app.requestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: feedButton(input, event.button, window); break;
            case SDL_MOUSEMOTION: input.feedMove(window.toPixels(event.motion.x, event.motion.y)); break;
            // Folds both wheel axes into one amount: one notch up gives 1, one notch to the right
            // gives -1.
            case SDL_MOUSEWHEEL: input.feedWheel(event.wheel.preciseY - event.wheel.preciseX); break;
            case SDL_KEYDOWN: feedKey(input, event.key); break;
            case SDL_TEXTINPUT: input.feedText(event.text.text); break;
            default: break;
        }
    }
}

}  // namespace tallowby
