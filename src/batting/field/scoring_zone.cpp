/*
 * Shows one scoring band as a lit board and detects the balls that reach it. The trigger covers
 * the whole span while the board is cut to the visible part, so the two have different heights and
 * centres. showHit starts the light effects and showNormal fades them out again when the base
 * class restores the zone.
 */
#include "batting/field/scoring_zone.h"

#include "batting/field/run_colors.h"
#include "batting/field/sparks.h"
#include "engine/tweens.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

// The outer triggers run off the screen; their boards end where every screen still shows them.
constexpr float kTowerFoot = -4.05f;
constexpr float kTowerTop = 4.95f;
constexpr float kBoardWidth = 62;
/// The board covers the trigger's near half.
constexpr float kBoardShift = -26;

Vec2 boardSize(const field::ZoneSpan& span) {
    // For Six, 3.4 to 20 is cut to 3.4 to 4.95, a board 1.55 units high. For One the foot cuts -6
    // to -4.05, which leaves 1.15.
    const float height = std::min(span.top, kTowerTop) - std::max(span.bottom, kTowerFoot);
    return {kBoardWidth, height * WorldSpace::kUnit};
}

Image& addGlow(Node& zone, const field::ZoneSpan& span) {
    auto& glow = zone.add<Image>({.at = {kBoardShift, 0}, .size = boardSize(span) + Vec2{260, 200}},
                                 "effects/glow", Fit::Stretch);
    glow.setTint(colorOfRuns(runsOf(span.contact)));
    // Starts dark; showHit lights it.
    glow.setOpacity(0);
    return glow;
}

}  // namespace

float ScoringZone::boardCentre(const field::ZoneSpan& span) {
    return (std::min(span.top, kTowerTop) + std::max(span.bottom, kTowerFoot)) / 2;
}

// The node stands at the centre of the board, so the body is shifted to cover the full span. For
// Six the board's centre is 4.175 and the span's is 11.7, an offset of 7.525. The lamp and the
// number are children of the board, which therefore has to be built before them.
ScoringZone::ScoringZone(const Place& place, const field::ZoneSpan& span)
    : FieldTrigger(place, {field::kHalfView.x, boardCentre(span)}, span.contact,
                   {.size = {field::kZoneThickness, span.top - span.bottom},
                    .offset = {0, (span.top + span.bottom) / 2 - boardCentre(span)}}),
      glow_(addGlow(*this, span)),
      board_(add<Panel>({.at = {kBoardShift, 0}, .size = boardSize(span)},
                        tileOf(colorOfRuns(runsOf(span.contact)), 14))),
      lamp_(board_.add<Panel>({.size = {-6, -6}, .stretch = stretch::kBoth}, BoxStyle{.radius = 11})),
      number_(board_.add<Text>({.layer = 1}, std::to_string(runsOf(span.contact)), theme::kTitle.sized(52))) {
    lamp_.setOpacity(0);
    board_.add<Panel>({.at = {10, 0}, .size = {5, -26}, .anchor = anchor::kLeft, .stretch = stretch::kHeight},
                      BoxStyle{.top = kWhite.withAlpha(0.4f), .radius = 3});
}

void ScoringZone::showHit(Vec2 ball) {
    const int runs = runsOf(contact());
    // A ball may hit far above the screen, so the stars start no higher than the tower's top.
    // Their number grows with the score, from 8 for a one to 28 for a six.
    sparks::stars(*parent(), {ball.x, std::min(ball.y, kTowerTop)}, colorOfRuns(runs), 4 + 4 * runs);
    // A fade left over from an earlier hit would otherwise go on dimming the glow.
    glow_.stopTween(tweens::kFade);
    glow_.setOpacity(1);
    // Pulses without an end of its own. It carries the fade id so that the fade in showNormal can
    // take its place.
    lamp_.tween({.seconds = 0.14, .loop = Loop::Yoyo, .id = tweens::kFade},
                [this](float t) { lamp_.setOpacity(mix(0.85f, 0.1f, t)); });
    tweens::shakeScale(board_, 0.5, 0.12f, 8);
    tweens::scale(number_, 1.4f, {.seconds = 0.2, .ease = Ease::OutBack});
}

void ScoringZone::showNormal() {
    tweens::fade(glow_, 0, {});
    tweens::fade(lamp_, 0, {});
    tweens::scale(number_, 1.f, {});
}

}  // namespace tallowby
