#pragma once

#include <array>

#include "engine/color.h"
#include "engine/geometry.h"

namespace tallowby {

/// A rounded box. Lengths are in canvas units; only the shadow reaches outside the rectangle.
struct BoxStyle {
    Color top = kWhite;
    /// Clear for a flat fill.
    Color bottom{};
    float radius = 16;
    float border = 0;
    Color borderColor{};
    /// A darker edge along the foot, which makes the box look thick.
    float lip = 0;
    Color lipColor{};
    /// The strength of the highlight on the upper half, 0 to 1.
    float gloss = 0;
    float shadow = 0;
};

enum class Align { Left, Centre, Right };
enum class Weight { Bold, Black, BlackItalic };

/// Text is centred vertically in its rectangle. What does not fit shrinks, and is cut short with
/// an ellipsis only when that is not enough. A rectangle of no width sets no limit.
struct TextStyle {
    float size = 28;
    Color color = kWhite;
    /// The colour at the foot of the letters; clear for a flat fill.
    Color fade{};
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far the outline is repeated downwards.
    float drop = 0;
    Weight weight = Weight::Black;
    Align align = Align::Centre;
    bool wrap = false;

    /// The outline and the drop keep their proportion.
    constexpr TextStyle sized(float newSize) const {
        TextStyle style = *this;
        style.size = newSize;
        style.outline *= newSize / size;
        style.drop *= newSize / size;
        return style;
    }
    constexpr TextStyle colored(Color newColor, Color newFade = {}) const {
        TextStyle style = *this;
        style.color = newColor;
        style.fade = newFade;
        return style;
    }
    constexpr TextStyle aligned(Align newAlign) const {
        TextStyle style = *this;
        style.align = newAlign;
        return style;
    }
    constexpr TextStyle wrapped() const {
        TextStyle style = *this;
        style.wrap = true;
        return style;
    }
};

/// Colours at the points of an even grid over a graphic, row by row from the top left. They
/// multiply the graphic's own.
struct VertexColors {
    static constexpr int kSide = 5;
    std::array<Color, kSide * kSide> points{};
};

/// What can be done to anything that is drawn.
struct Finish {
    Color tint = kWhite;
    /// The share shown, from the left.
    float fill = 1;
    const VertexColors* vertexColors = nullptr;
    /// Light without detail, which the software renderer may turn without filtering it.
    bool hazy = false;
};

}  // namespace tallowby
