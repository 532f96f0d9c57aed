#pragma once

#include <memory>
#include <span>

#include "engine/draw/bitmap.h"

namespace tallowby {

/// A bitmap in the form that one compositor draws from.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A finished raster. The texture is null when there is nothing to draw.
struct Sprite {
    std::unique_ptr<Texture> texture;
    /// In pixels, from the top left of the rectangle it was made for.
    Rect area;
    bool opaque = false;
};

/// One sprite, or with none an upright rectangle of plain colour, on its way to the screen.
struct Blit {
    const Sprite* sprite = nullptr;
    /// The part that is drawn, in the same pixels as the sprite's area.
    Rect part;
    Affine toScreen;
    /// Multiplies the sprite.
    Color color = kWhite;
    Rect clip;
    bool hazy = false;

    /// Neither turned nor scaled, so that its pixels can land on the screen's as they are.
    bool isPlain() const {
        const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-4f; };
        return near(toScreen.xAxis, {1, 0}) && near(toScreen.yAxis, {0, 1});
    }
    bool hidesWhatIsBeneath() const { return color.a == 255 && (!sprite || (sprite->opaque && isPlain())); }
};

/// Lays blits over one another, back to front.
class Compositor {
public:
    virtual ~Compositor() = default;

    virtual std::unique_ptr<Texture> upload(const Bitmap& bitmap) = 0;
    virtual void draw(std::span<const Blit> blits) = 0;
};

/// A rectangle on the pixel grid.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static int nearest(float value) {
        constexpr float kFarOffScreen = 1e6f;
        return static_cast<int>(std::floor(std::clamp(value, -kFarOffScreen, kFarOffScreen) + 0.5f));
    }
    static PixelRect nearest(Rect rect) {
        return {nearest(rect.origin.x), nearest(rect.origin.y), nearest(rect.size.x), nearest(rect.size.y)};
    }

    bool empty() const { return width <= 0 || height <= 0; }

    PixelRect within(PixelRect other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::max(0, std::min(x + width, other.x + other.width) - left),
                std::max(0, std::min(y + height, other.y + other.height) - top)};
    }
};

}  // namespace tallowby
