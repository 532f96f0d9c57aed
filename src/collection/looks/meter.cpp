/*
 * Draws two fills on one track and moves each with its own tween, so that the preview can vanish
 * at once while the main bar still glides.
 */
#include "collection/looks/meter.h"

#include <fmt/core.h>

namespace tallowby {
namespace {

constexpr Color kPreview = rgb(0xb9ffc9);
constexpr std::string_view kGlide = "glide";

Panel& addBar(Node& track, Color color) {
    Panel& bar = track.add<Panel>({.size = {-6, -6}, .stretch = stretch::kBoth}, theme::barFill(color));
    bar.setFill(0);
    return bar;
}

void glide(Panel& bar, float share, double seconds) {
    // A glide still under way would go on setting the fill and fight with the new value.
    bar.stopTween(kGlide);
    if (seconds <= 0) return bar.setFill(share);
    // Starts from the fill shown now, so a glide cut short goes on without a jump. The target is
    // capped at 1: a share of 1.2 glides to a full bar.
    bar.tween({.seconds = seconds, .id = kGlide}, [&bar, from = bar.fill(), to = std::min(share, 1.f)](
                                                      float t) { bar.setFill(mix(from, to, t)); });
}

}  // namespace

// preview_ is declared before bar_ and so added first, which puts it behind the main bar.
Meter::Meter(const Place& place, Color color, std::string previewName)
    : Panel(place, theme::kBarTrack), preview_(addBar(*this, kPreview)), bar_(addBar(*this, color)) {
    preview_.setName(std::move(previewName));
}

void Meter::setValue(float share, float previewShare, double seconds) {
    glide(bar_, share, seconds);
    // A preview of 0 is hidden straight away, so it jumps there, and the next one grows from 0.
    glide(preview_, previewShare, previewShare > 0 ? seconds : 0);
    preview_.setActive(previewShare > 0);
}

std::string Meter::caption() const {
    return fmt::format("{:.2f}", bar_.fill());
}

}  // namespace tallowby
