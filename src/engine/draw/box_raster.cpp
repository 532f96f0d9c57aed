/*
 * Draws rounded boxes with border, lip, gloss and shadow by computing the colour of each pixel
 * from its distance to nested rounded rectangles. rasteriseBox sizes the bitmap and walks its left
 * half, BoxShader::at stacks the layers for one point, and RoundRect turns distance into smooth
 * edges. Points are in pixels from the box's own top left, so the shadow's margin has negative
 * coordinates.
 */
#include "engine/draw/box_raster.h"

namespace tallowby {
namespace {

constexpr Color kShadow = rgb(0x03071c).withAlpha(0.5f);
constexpr float kGlossInset = 3;

struct RoundRect {
    Rect rect;
    float radius;

    // The radius shrinks with the rectangle, which keeps the corners concentric: radius 10 inset
    // by 3 gives 7.
    RoundRect inset(float by) const {
        return {{rect.origin + Vec2{by, by}, rect.size - Vec2{by, by} * 2}, std::max(0.f, radius - by)};
    }

    /// Negative inside.
    float distance(Vec2 p) const {
        const float r = std::min({radius, rect.size.x / 2, rect.size.y / 2});
        // x and y are measured from the centre of the nearest corner's circle, and only where both
        // are positive does the rounding matter. In a 100 by 40 box of radius 10, the point 95, 35
        // gives 5 and 5, so the distance is 7.07 - 10 = -2.93.
        const float x = std::abs(p.x - rect.centre().x) - rect.size.x / 2 + r;
        const float y = std::abs(p.y - rect.centre().y) - rect.size.y / 2 + r;
        return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - r;
    }

    // The edge fades over one pixel: a centre right on the outline is half covered, and one half a
    // pixel inside is fully covered.
    float coverage(Vec2 p) const { return std::clamp(0.5f - distance(p), 0.f, 1.f); }
};

/// The box's layers from back to front, measured in pixels.
class BoxShader {
public:
    // Each shape is derived from an earlier one, so the fields must stay declared in this order.
    // The style is held by reference and must outlive the shader.
    BoxShader(const BoxStyle& style, Vec2 size, float scale)
        : style_(style),
          blur_(style.shadow * scale),
          outer_{{{}, size}, std::min({style.radius * scale, size.x / 2, size.y / 2})},
          body_(outer_.inset(style.border * scale)),
          face_{{body_.rect.origin, body_.rect.size - Vec2{0, style.lip * scale}}, body_.radius},
          gloss_(face_.inset(kGlossInset * scale)) {
        gloss_.rect.size.y /= 2;
    }

    Color at(Vec2 p) const {
        const float inOuter = outer_.coverage(p);
        const float inBody = body_.coverage(p);
        Color inside = over(fillAt(p.y), style_.lip > 0 ? face_.coverage(p) : 1, style_.lipColor);
        if (style_.gloss > 0) inside = over(kWhite, style_.gloss * gloss_.coverage(p), inside);
        if (style_.border > 0 && inBody < 1) inside = blend(style_.borderColor, inside, inBody);
        if (inOuter >= 1) return inside;
        // Clear pixels keep the edge's colour, so that filtering leaves no dark fringe.
        const Color behind =
            blur_ > 0 ? kShadow.withAlpha(kShadow.a / 255.f * shadowAt(p)) : inside.withAlpha(0);
        return over(inside, inOuter, behind);
    }

    /// Further than this from either side, a row has one colour.
    float cornerWidth() const {
        return std::max(outer_.radius, body_.rect.origin.x) + gloss_.rect.origin.x + blur_ + 2;
    }

private:
    Color fillAt(float y) const {
        // A clear bottom colour stands for a flat fill.
        if (style_.bottom == kClear) return style_.top;
        return blend(style_.top, style_.bottom, (y - face_.rect.origin.y) / std::max(1.f, face_.rect.size.y));
    }

    float shadowAt(Vec2 p) const {
        // Looking up half a blur moves the shadow down by as much. It is full at the shifted
        // outline and gone one blur away; squaring makes halfway a quarter. The division needs a
        // blur above 0, which at checks first.
        const float nearness = std::clamp(1 - outer_.distance(p - Vec2{0, blur_ / 2}) / blur_, 0.f, 1.f);
        return nearness * nearness;
    }

    const BoxStyle& style_;
    float blur_;
    RoundRect outer_;
    RoundRect body_;
    RoundRect face_;
    RoundRect gloss_;
};

}  // namespace

Bitmap rasteriseBox(const BoxStyle& style, int width, int height, float scale) {
    const BoxShader shader(style, {static_cast<float>(width), static_cast<float>(height)}, scale);
    // One blur of reach plus the half blur of downward shift: a shadow of 8 at scale 1 needs 12
    // pixels.
    const int margin = static_cast<int>(std::ceil(style.shadow * scale * 1.5f));
    Bitmap bitmap(width + 2 * margin, height + 2 * margin);
    bitmap.left = bitmap.top = -margin;

    // Rounded up so that an odd width includes its middle column, which mirrors onto itself: 7
    // columns give 4.
    const int half = (bitmap.width + 1) / 2;
    const int shaded = std::min(half, margin + static_cast<int>(shader.cornerWidth()));
    for (int y = 0; y < bitmap.height; ++y) {
        Color color;
        for (int x = 0; x < half; ++x) {
            // Past the shaded columns the row's last computed colour is simply repeated, which
            // spares the shader on wide boxes.
            if (x < shaded) color = shader.at({x - margin + 0.5f, y - margin + 0.5f});
            bitmap.at(x, y) = bitmap.at(bitmap.width - 1 - x, y) = color;
        }
    }
    return bitmap;
}

}  // namespace tallowby
