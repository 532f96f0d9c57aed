#pragma once

#include <string>

#include "engine/geometry.h"

namespace tallowby {

/// Points of a rectangle, as shares of its size. The canvas's y grows downwards.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTop{0.5f, 0};
inline constexpr Vec2 kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1};
inline constexpr Vec2 kBottom{0.5f, 1};
inline constexpr Vec2 kBottomRight{1, 1};
}  // namespace anchor

namespace stretch {
inline constexpr Vec2 kWidth{1, 0};
inline constexpr Vec2 kHeight{0, 1};
inline constexpr Vec2 kBoth{1, 1};
}  // namespace stretch

/// Where a node sits in its parent, in canvas units. Written as a declaration:
///
///     add<Text>({.name = "scoreText", .at = {0, 40}, .size = {200, 60}, .anchor = anchor::kTop}, ...)
struct Place {
    /// What the driver and the tests call the node. Decoration needs none.
    std::string name{};
    /// From the anchor to the pivot.
    Vec2 at{};
    Vec2 size{};
    /// A point of the parent.
    Vec2 anchor = anchor::kCentre;
    /// A point of the node itself, about which it turns and scales.
    Vec2 pivot = anchor::kCentre;
    /// The share of the parent's size that is added to `size`.
    Vec2 stretch{};
    /// Among siblings, higher layers are drawn on top; within a layer, later nodes are.
    int layer = 0;
    bool hidden = false;
};

/// A place that covers the whole parent.
inline Place wholeParent(std::string name = {}, bool hidden = false) {
    return {.name = std::move(name), .stretch = stretch::kBoth, .hidden = hidden};
}

}  // namespace tallowby
