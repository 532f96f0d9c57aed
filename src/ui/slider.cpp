/*
 * Keeps its value only as the track's fill, from which value() and the knob's place are worked
 * out. Presses and drags raise changed; setValue does not.
 */
#include "ui/slider.h"

#include <fmt/core.h>

namespace tallowby {

Slider::Slider(const Place& place, float low, float high)
    : Node(place),
      low_(low),
      high_(high),
      track_(add<ProgressBar>({.size = {0, 20}, .stretch = stretch::kWidth}, theme::kSky)),
      knob_(add<Panel>({.size = {36, 40}, .anchor = anchor::kLeft}, theme::kGoldButton)) {
    setBlocksPointer(true);
}

void Slider::setValue(float value) {
    track_.setValue((value - low_) / (high_ - low_));
    // Reads the share back because the track has clamped it, so the knob cannot leave the track.
    knob_.setPosition({size().x * track_.value(), 0});
}

std::string Slider::caption() const {
    return fmt::format("{:.2f}", value());
}

void Slider::followPointer(Vec2 position) {
    const Rect track = toCanvas().bounds(localRect());
    setValue(mix(low_, high_, (position.x - track.origin.x) / track.size.x));
    changed.raise(value());
}

}  // namespace tallowby
