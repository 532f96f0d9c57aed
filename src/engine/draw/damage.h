#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/compositor.h"

namespace tallowby {

/// Finds the parts of the screen that differ from the last frame. Each tile keeps a digest of what
/// was drawn over it, in order, so nothing has to say that it has changed.
class Damage {
public:
    /// After this the whole screen differs.
    void resize(int width, int height);

    void note(PixelRect bounds, std::uint64_t digest);
    /// The same for a turned rectangle, which may fill little of its bounds.
    void note(PixelRect bounds, const std::array<Vec2, 4>& corners, std::uint64_t digest);
    /// Ends the frame. The rectangles do not overlap.
    const std::vector<PixelRect>& finish();

private:
    static constexpr int kTile = 16;

    void addRun(PixelRect run);

    PixelRect screen_;
    int columns_ = 0;
    std::vector<std::uint32_t> current_;
    std::vector<std::uint32_t> previous_;
    std::vector<PixelRect> changed_;
};

}  // namespace tallowby
