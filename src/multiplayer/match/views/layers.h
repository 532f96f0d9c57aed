#pragma once

#include "engine/place.h"

/// What lies over what in the match scene, from the field upwards.
namespace tallowby::match_layer {

enum Layer {
    kField,
    kAnnouncer,
    kHud,
    kNotices,
    kCards,
    kResult,
    kTopBar,
    kEnergy,
    kLevelUp,
    kLostNetwork,
    kExit
};

/// A hidden node that covers the screen.
inline Place overlay(std::string name, Layer layer) {
    return {.name = std::move(name), .stretch = stretch::kBoth, .layer = layer, .hidden = true};
}

}  // namespace tallowby::match_layer
