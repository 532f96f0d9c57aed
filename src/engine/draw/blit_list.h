#pragma once

#include <vector>

#include "engine/draw/sprite_cache.h"

namespace tallowby {

/// One sprite, or with none a plain rectangle, as it lands on the screen. All in pixels.
struct Blit {
    const Sprite* sprite = nullptr;
    /// The sprite's columns that are drawn, counted from its left.
    int columns = 0;
    /// Before turning about its centre.
    Rect target;
    float degrees = 0;
    bool mirrored = false;
    Color color = kWhite;
    Rect clip;
};

/// A frame's blits, collected first so that those under a full-screen backdrop are never drawn.
class BlitList {
public:
    void begin(Vec2 screenPixels);
    void add(const Blit& blit);
    void submit(SDL_Renderer* renderer) const;

private:
    bool coversScreen(const Blit& blit) const;

    Vec2 screen_;
    bool covered_ = false;
    std::vector<Blit> blits_;
};

}  // namespace tallowby
