/*
 * Draws the wicket as five loose pieces and throws them about when it is hit. Each piece keeps its
 * home, launch velocity and spin; showHit computes its whole flight from these in advance and
 * showNormal glides it back. Positions are in canvas units with y pointing down, so upward speeds
 * and heights are negative.
 */
#include "batting/field/stumps.h"

#include "batting/field/layout.h"
#include "batting/field/sparks.h"
#include "engine/tweens.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

constexpr Vec2 kStump{14, 92};
constexpr Vec2 kBail{18, 8};
constexpr float kSpacing = 13;
// Shorter than the one-second reaction, so that every piece has landed before showNormal calls it
// back.
constexpr float kFlightSeconds = 0.95f;
constexpr float kGravity = 1300;
constexpr std::string_view kFlight = "flight";

}  // namespace

// The node stands on the ground, and the offset of half the height lifts the body to rest on it.
Stumps::Stumps(const Place& place)
    : FieldTrigger(place, field::kStumps, Contact::Stumps,
                   {.size = field::kStumpsSize, .offset = {0, field::kStumpsSize.y / 2}}) {
    add<Image>({.size = {70, 16}}, "field/shadow", Fit::Stretch);
    const auto addPiece = [this](const char* art, Vec2 size, Vec2 home, Vec2 velocity, float spin) {
        pieces_.push_back({add<Image>({.at = home, .size = size}, art), home, velocity, spin});
    };
    addPiece("field/stump", kStump, {-kSpacing, -kStump.y / 2}, {-130, -300}, -470);
    addPiece("field/stump", kStump, {0, -kStump.y / 2}, {-85, -520}, -660);
    addPiece("field/stump", kStump, {kSpacing, -kStump.y / 2}, {-25, -190}, -250);
    addPiece("field/bail", kBail, {-kSpacing / 2, -kStump.y}, {-140, -620}, -1100);
    addPiece("field/bail", kBail, {kSpacing / 2, -kStump.y}, {45, -560}, 900);
}

void Stumps::showHit(Vec2 ball) {
    sparks::impact(*parent(), ball, theme::kRed);
    for (const Piece& piece : pieces_) {
        // Each tumbles until it is back on the ground, and lies there.
        const float drop = -piece.home.y - kStump.x / 2;
        const float rise = -piece.velocity.y;
        // The positive root of the fall equation. The first stump has a drop of 46 - 7 = 39 and a
        // rise of 300, which gives about 0.57 seconds.
        const float airborne = (rise + std::sqrt(rise * rise + 2 * kGravity * drop)) / kGravity;
        // Rounds the final turn to an odd multiple of 90 degrees, so the piece ends lying flat.
        // The first stump would turn about -267 and is brought to -270.
        const float restAngle = std::round((piece.spin * airborne - 90) / 180) * 180 + 90;
        // Capping the duration does not cut the path, since progress is scaled by the full
        // airborne time. The first bail needs about 1.08 seconds and flies the same curve in 0.95.
        piece.node.tween(
            {.seconds = std::min(airborne, kFlightSeconds), .ease = Ease::Linear, .id = kFlight},
            [piece, airborne, restAngle](float progress) {
                const float t = progress * airborne;
                piece.node.setPosition(piece.home + piece.velocity * t + Vec2{0, kGravity * t * t / 2});
                piece.node.setRotation(restAngle * progress);
            });
    }
}

void Stumps::showNormal() {
    const Tween back{.seconds = 0.35, .ease = Ease::OutCubic};
    for (const Piece& piece : pieces_) {
        // A flight still running would fight the move home over the same node.
        piece.node.stopTween(kFlight);
        // Drops whole turns so the piece takes the short way upright: -270 becomes 90, and -1170
        // becomes -90.
        piece.node.setRotation(std::remainder(piece.node.rotation(), 360.f));
        tweens::move(piece.node, piece.home, back);
        tweens::rotate(piece.node, 0, back);
    }
}

}  // namespace tallowby
