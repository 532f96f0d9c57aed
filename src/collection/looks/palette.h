#pragma once

#include <array>

#include "collection/bags/bag_config.h"
#include "collection/bats/bat.h"
#include "engine/particles.h"
#include "ui/graphics.h"

/// The pictures, colours and effects that bats and bags share across their screens.
namespace tallowby::palette {

Picture cardFace(Rarity rarity);
Color colorOf(Rarity rarity);

/// Empty for what is no bag kind.
Picture bag(int kind);
/// The two halves of an open bag, each in the frame of the whole.
Picture bagLid(int kind);
Picture openBag(int kind);
Color colorOfBag(int kind);

/// One burst of that many stars.
ParticleStyle starBurst(int count, float speed);
ParticleStyle confetti(int count);

/// A wheel of light that turns slowly.
class Rays : public Node {
public:
    Rays(const Place& place, Color color);
    void setColor(Color color);

private:
    std::array<Image*, 2> parts_;
};

}  // namespace tallowby::palette
