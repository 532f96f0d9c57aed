/*
 * Spawns short effects on the field. Each effect hangs its ring, picture or particles on a
 * temporary node made by addSpot, which destroys itself and so clears them all away together. The
 * callers pass world points, and addSpot turns them into canvas positions.
 */
#include "batting/field/sparks.h"

#include "engine/particles.h"
#include "engine/world.h"
#include "ui/graphics.h"

namespace tallowby::sparks {
namespace {

// Above the balls, which the field puts on layer 3.
constexpr int kLayer = 5;
// Must outlast the longest effect, the stars with their 0.9 seconds, or they would vanish in
// mid-flight.
constexpr double kLifeSeconds = 1.2;

// The spot belongs to the field and not to the ball or trigger that caused it, so an effect plays
// on when the ball is destroyed.
Node& addSpot(Node& field, Vec2 world) {
    Node& spot = field.add({.at = WorldSpace::toLocal(world), .layer = kLayer});
    spot.after(kLifeSeconds, [&spot] { spot.destroy(); });
    return spot;
}

void swellAndFade(Node& node, double seconds) {
    // Set at once, so that the node is not seen at full size before the tween's first step.
    node.setScale(0.3f);
    node.tween({.seconds = seconds, .ease = Ease::OutCubic}, [&node](float t) {
        node.setScale(mix(0.3f, 1.f, t));
        // The cube holds the node nearly solid for most of its growth: at t = 0.5 the scale is
        // 0.65 and the opacity still 0.875.
        node.setOpacity(1 - t * t * t);
    });
}

void addRing(Node& spot, Vec2 size, Color color) {
    auto& ring = spot.add<Image>({.size = size}, "effects/ring", Fit::Stretch);
    ring.setTint(color);
    swellAndFade(ring, 0.45);
}

}  // namespace

void dust(Node& field, Vec2 world) {
    Node& spot = addSpot(field, world);
    // A wide, flat ring looks as if it lies on the ground, while the other effects use round ones.
    addRing(spot, {110, 30}, kWhite);
    spot.add<Particles>({.size = {16, 4}}, ParticleStyle{.picture = Picture::art("effects/glow"),
                                                         .colors = {rgb(0xfff4d6), rgb(0xd9a95f)},
                                                         .burst = 12,
                                                         .lifeSeconds = 0.5f,
                                                         .size = 34,
                                                         .speed = 130,
                                                         .direction = -115,
                                                         .spread = 110,
                                                         .gravity = 220})
        .play();
}

void impact(Node& field, Vec2 world, Color color) {
    Node& spot = addSpot(field, world);
    addRing(spot, {190, 190}, color);
    // The picture is gone after 0.28 seconds and the ring spreads on until 0.45, which gives a
    // quick flash with a slower wave.
    swellAndFade(spot.add<Image>({.size = {130, 130}}, "field/impact"), 0.28);
}

// The stars fly left, back over the field, because the zones that launch them stand at its right
// edge. The caller sets how many there are.
void stars(Node& field, Vec2 world, Color color, int count) {
    Node& spot = addSpot(field, world);
    addRing(spot, {220, 220}, color);
    spot.add<Particles>({}, ParticleStyle{.picture = Picture::art("effects/star"),
                                          .colors = {color, color, kWhite},
                                          .burst = count,
                                          .lifeSeconds = 0.9f,
                                          .size = 28,
                                          .speed = 560,
                                          .direction = 180,
                                          .spread = 170,
                                          .gravity = 700,
                                          .spin = 400})
        .play();
}

}  // namespace tallowby::sparks
