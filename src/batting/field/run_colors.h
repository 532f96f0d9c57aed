#pragma once

#include "batting/rules/hitting_windows.h"
#include "ui/theme.h"

namespace tallowby {

/// A score has one colour everywhere: on its window, its zone, its banner and the ball strip.
constexpr Color colorOfRuns(int runs) {
    switch (runs) {
        case 6: return rgb(0xffb81e);
        case 4: return rgb(0x2fcf62);
        case 3: return rgb(0xa862ff);
        case 2: return rgb(0x35aaff);
        default: return rgb(0x5673d8);
    }
}

constexpr Color colorOf(HitType type) {
    return colorOfRuns(type == HitType::Six ? 6 : type == HitType::Three ? 3 : 2);
}

/// A column of light that fades upwards. It is paled, or the grass would muddy it.
constexpr BoxStyle beamOf(Color color) {
    return {.top = blend(color, kWhite, 0.6f).withAlpha(0), .bottom = color, .radius = 0};
}

/// A chunky tile in one colour.
constexpr BoxStyle tileOf(Color color, float radius) {
    return {.top = blend(color, kWhite, 0.18f),
            .bottom = blend(color, kBlack, 0.18f),
            .radius = radius,
            .border = 3,
            .borderColor = theme::kInk};
}

}  // namespace tallowby
