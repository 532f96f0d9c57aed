/*
 * Walks a game's two node trees, the current scene and the persistent one, to find the controls
 * that can be tapped and a pixel for each. A second walk over the same trees collects the families
 * of all pointer targets, whether in reach or not, so that the two can be compared.
 */
#include "stress/random_play/controls.h"

#include "engine/hit_test.h"

namespace tallowby {
namespace {

/// A panel may lie over a control's middle and leave its rim free.
constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.1f, 0.9f}, {0.9f, 0.1f}};

std::optional<Vec2> freePixelOf(const Node& node) {
    const Rect area = node.toCanvas().bounds(node.localRect());
    const Rect window{{}, app().canvas().pixels()};
    for (const Vec2 share : kSpots) {
        const Vec2 spot = area.origin + area.size * share;
        const Vec2 pixel = app().canvas().toPixels()(spot);
        // The window is measured in pixels, while the hit test takes the canvas spot. Another node
        // on top, even a child of this one, fails the spot and the next is tried.
        if (window.contains(pixel) && nodeUnder(spot) == &node) return pixel;
    }
    return std::nullopt;
}

void collectInReach(Node& node, std::vector<Control>& controls) {
    // A hidden node ends the walk for its whole subtree. collectBuilt has no such check.
    if (!node.isShown()) return;
    if (node.pointerTarget()) {
        if (const auto pixel = freePixelOf(node)) controls.push_back({node.name(), *pixel, node.isEnabled()});
    }
    for (Node* child : node.children()) collectInReach(*child, controls);
}

void collectBuilt(Node& node, std::set<std::string>& families) {
    if (node.pointerTarget()) families.insert(familyOf(node.name()));
    for (Node* child : node.children()) collectBuilt(*child, families);
}

}  // namespace

std::vector<Control> controlsInReach(HeadlessGame& game) {
    std::vector<Control> controls;
    game.run([&] {
        collectInReach(app().scenes().scene(), controls);
        collectInReach(app().scenes().persistent(), controls);
    });
    return controls;
}

std::string familyOf(std::string_view name) {
    std::string family(name);
    std::erase_if(family, [](char letter) { return letter == ':' || (letter >= '0' && letter <= '9'); });
    return family;
}

void noteBuiltControls(HeadlessGame& game, std::set<std::string>& families) {
    collectBuilt(game.app().scenes().scene(), families);
    collectBuilt(game.app().scenes().persistent(), families);
}

}  // namespace tallowby
