#pragma once

#include "engine/geometry.h"

namespace tallowby {

/// Maps canvas units onto the window's pixels. The 1280x720 reference always fits, and the canvas
/// grows in the other direction: 1280x960 at 4:3, 1680x720 at 21:9.
class Canvas {
public:
    static constexpr Vec2 kReference{1280, 720};

    /// Also ends a width match, which was chosen for the old shape.
    void resize(Vec2 pixels) {
        pixels_ = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
        matchesWidth_ = false;
    }

    void matchWidth() { matchesWidth_ = true; }
    bool matchesWidth() const { return matchesWidth_; }

    Vec2 pixels() const { return pixels_; }
    float aspect() const { return pixels_.x / pixels_.y; }
    Vec2 size() const { return pixels_ / scale(); }

    /// Pixels to a canvas unit.
    float scale() const {
        const float byWidth = pixels_.x / kReference.x;
        return matchesWidth_ ? byWidth : std::min(byWidth, pixels_.y / kReference.y);
    }

    Affine toPixels() const { return Affine::from(pixels_ * 0.5f, 0, {scale(), scale()}); }

private:
    Vec2 pixels_ = kReference;
    bool matchesWidth_ = false;
};

}  // namespace tallowby
