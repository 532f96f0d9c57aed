#pragma once

#include "engine/draw/compositor.h"

struct SDL_Renderer;

namespace tallowby {

/// The graphics card where the renderer has one; else our software renderer, shown through it.
std::unique_ptr<Compositor> compositorFor(SDL_Renderer* renderer);

}  // namespace tallowby
