/*
 * Keeps a score as text and paints it on a plate with room for a label; the length of the score
 * sets where the node stands.
 */
#include "batting/hud/digit_board.h"

#include <array>

#include "batting/hud/score_panel.h"
#include "engine/draw/painter.h"
#include "engine/world.h"

namespace tallowby {
namespace {

/// The board's world x by its number of digits.
constexpr std::array kBoardX{0.f, -0.248f, -0.507f, -0.749f, -1.f, -1.28f};
constexpr Vec2 kColumn{36, 80};
constexpr Vec2 kMargin{56, 8};
constexpr float kLabelRoom = 34;

}  // namespace

void DigitBoard::setScore(int score) {
    digits_ = std::to_string(score);
    // Six lengths have a place; a score of seven characters is blanked and the node stays put.
    if (digits_.size() > kBoardX.size()) return digits_.clear();
    // A score of 120 has three digits, so x becomes -0.507 units; y is kept.
    setPosition({kBoardX[digits_.size() - 1] * WorldSpace::kUnit, position().y});
}

void DigitBoard::draw(Painter& painter) const {
    // Half a column back and up from the node, so that the first digit is centred on it.
    const Rect digits{kColumn * -0.5f, {kColumn.x * static_cast<float>(digits_.size()), kColumn.y}};
    BoxStyle plate = kHudPlate;
    plate.border = 4;
    plate.borderColor = theme::kGold;
    painter.box(plate, {digits.origin - kMargin, digits.size + kMargin * 2 + Vec2{0, kLabelRoom}});
    painter.text(digits_, theme::kTitle.sized(78),
                 {digits.origin - Vec2{kMargin.x, 6}, digits.size + Vec2{kMargin.x * 2, 12}});
}

}  // namespace tallowby
