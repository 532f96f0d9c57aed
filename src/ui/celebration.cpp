/*
 * Makes the backing for prizes and results: turning rays, and a stadium picture recoloured as
 * night. The rays take their angle from the clock, while the curtain starts its fade each time it
 * is shown.
 */
#include "ui/celebration.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr Color kNightAtTheEdges = rgb(0x181e48);
constexpr Color kNightInTheMiddle = rgb(0x323e86);
constexpr double kFadeSeconds = 0.2;

/// Rays are large and slow. Turned thirty times a second they look the same and cost half.
class SlowTurn : public Behaviour {
public:
    SlowTurn(Node& node, float turnSeconds) : Behaviour(node), turnSeconds_(turnSeconds) {}

private:
    static constexpr double kStepsASecond = 30;

    void onFrame() override {
        // Frames at sixty a second fall right on the steps of 1/30 second, where a tiny error
        // could round either way. The 0.25 moves them off that edge.
        const double stepped = std::floor(frameTime().real * kStepsASecond + 0.25) / kStepsASecond;
        // At 24 seconds a turn, 6 seconds give a quarter, or 90 degrees.
        node().setRotation(static_cast<float>(std::fmod(stepped / turnSeconds_, 1) * 360));
    }

    float turnSeconds_;
};

void castNight(std::vector<Vertex>& mesh) {
    for (Vertex& vertex : mesh) {
        // The blend reaches the edge colour at a distance of 0.625 from the centre.
        const float outwards = 1.6f * (vertex.position - anchor::kCentre).length();
        vertex.color = blend(kNightInTheMiddle, kNightAtTheEdges, outwards);
    }
}

}  // namespace

Image& addSunburst(Node& parent, const Place& place, Color color, float turnSeconds) {
    Image& rays = parent.add<Image>(place, "effects/rays");
    rays.setTint(color);
    rays.setHazy(true);
    rays.attach<SlowTurn>(turnSeconds);
    return rays;
}

Curtain::Curtain(const Place& place) : Node(place), ground_(addBackdrop(*this, "field/menu_stadium")) {
    ground_.applyMeshEffect(castNight);
}

void Curtain::onShow() {
    // Needed when the curtain is shown again, as the last fade left it opaque.
    ground_.setOpacity(0);
    tweens::fade(ground_, 1, {.seconds = kFadeSeconds, .unscaled = true});
}

}  // namespace tallowby
