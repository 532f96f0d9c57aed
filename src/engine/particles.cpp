/*
 * Keeps a list of short-lived pictures in the emitter's own space, so those in the air move along
 * with the node. play() adds a burst, onFrame() adds the steady stream, then moves and removes
 * particles, and draw() only reads them.
 */
#include "engine/particles.h"

#include "engine/app.h"
#include "engine/draw/painter.h"

namespace tallowby {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void Particles::play() {
    playing_ = true;
    for (int i = 0; i < style_.burst; ++i) emit();
}

void Particles::emit() {
    Random& random = app().decorRandom();
    const Rect area = localRect();
    // The spread is the whole fan: direction -90 and spread 40 give headings from -110 to -70.
    const float heading = style_.direction + random.between(-0.5f, 0.5f) * style_.spread;
    particles_.push_back({
        .position = area.origin + area.size * Vec2{random.between(0, 1), random.between(0, 1)},
        .velocity = Vec2::fromAngle(toRadians(heading)) * (style_.speed * random.between(0.5f, 1)),
        .angle = style_.spin == 0 ? 0 : random.between(0, 360),
        .spin = random.between(-style_.spin, style_.spin),
        .life = style_.lifeSeconds * random.between(0.7f, 1),
        .color = random.pick(style_.colors),
    });
}

void Particles::onFrame() {
    if (!playing_ && particles_.empty()) return;
    const float delta = frameTime().delta;
    if (playing_) owed_ += style_.rate * delta;
    // The fraction is carried over: at rate 20 and 0.016 s a frame, owed_ reaches 1.28 on the
    // fourth frame, emits one and keeps 0.28.
    for (; owed_ >= 1; --owed_) emit();
    for (Particle& particle : particles_) {
        particle.velocity.y += style_.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.life -= delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.life <= 0; });
}

void Particles::draw(Painter& painter) const {
    const DrawState emitter = painter.state();
    const Vec2 size{style_.size, style_.size};
    for (const Particle& particle : particles_) {
        // Starts afresh from the emitter's state, or each particle would inherit the turn and fade
        // of the one before.
        DrawState state = emitter;
        state.toPixels = emitter.toPixels * Affine::from(particle.position, particle.angle, {1, 1});
        // Unfaded until the last 0.3 s of life; with 0.15 s left, the opacity is halved.
        state.opacity *= std::min(1.f, particle.life / kFadeSeconds);
        painter.setState(state);
        painter.picture(style_.picture, {size * -0.5f, size}, Fit::Contain, {.tint = particle.color});
    }
}

}  // namespace tallowby
