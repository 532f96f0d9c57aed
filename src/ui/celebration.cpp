#include "ui/celebration.h"

#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Color kNightAtTheEdges = rgb(0x181e48);
constexpr Color kNightInTheMiddle = rgb(0x323e86);
constexpr double kFadeSeconds = 0.2;

void castNight(std::vector<Vertex>& mesh) {
    for (Vertex& vertex : mesh) {
        const float outwards = 1.6f * (vertex.position - anchor::kCentre).length();
        vertex.color = blend(kNightInTheMiddle, kNightAtTheEdges, outwards);
    }
}

}  // namespace

Image& addSunburst(Node& parent, const Place& place, Color color, float turnSeconds) {
    Image& rays = parent.add<Image>(place, "effects/rays");
    rays.setTint(color);
    rays.setHazy(true);
    rays.attach<Flourish>(Flourish::Spin, 1.f, turnSeconds);
    return rays;
}

Curtain::Curtain(const Place& place) : Node(place), ground_(addBackdrop(*this, "field/menu_stadium")) {
    ground_.applyMeshEffect(castNight);
}

void Curtain::onShow() {
    ground_.setOpacity(0);
    tweens::fade(ground_, 1, {.seconds = kFadeSeconds, .unscaled = true});
}

}  // namespace tallowby
