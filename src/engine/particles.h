#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/draw/picture.h"
#include "engine/node.h"

namespace tallowby {

struct ParticleStyle {
    Picture picture{};
    std::vector<Color> colors{kWhite};
    /// Emitted at once by play().
    int burst = 0;
    /// Emitted each second until stop().
    float rate = 0;
    float lifeSeconds = 1;
    float size = 20;
    /// Each particle gets between half of this and all of it.
    float speed = 300;
    /// Degrees clockwise from the right: -90 is up.
    float direction = -90;
    float spread = 360;
    float gravity = 0;
    /// The most degrees a second that one turns.
    float spin = 0;
};

/// Emits particles from anywhere inside its rectangle.
class Particles : public Node {
public:
    Particles(const Place& place, ParticleStyle style) : Node(place), style_(std::move(style)) {}

    void play();
    /// Those in the air live out their time.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float life;
        Color color;
    };

    void onFrame() override;
    void onHide() override { particles_.clear(); }
    void emit();

    ParticleStyle style_;
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace tallowby
