/*
 * Lists what can be seen on the screen by walking both trees in drawing order, the scene first and
 * the persistent nodes over it. The surroundings go down by value, so what a node adds reaches its
 * descendants but not its siblings.
 */
#include "engine/inspection.h"

#include "engine/app.h"
#include "engine/world.h"

namespace tallowby {
namespace {

struct Surroundings {
    Affine toPixels;
    std::optional<Rect> clip;
    std::optional<Affine> pixelsToField;
};

std::optional<Vec2> worldPositionOf(const Node& node, const Surroundings& here) {
    if (const auto* exact = dynamic_cast<const WorldNode*>(&node)) return exact->worldPosition();
    if (!here.pixelsToField) return std::nullopt;
    // Other nodes have no exact position, so their pivot is taken from pixels back into the
    // field's space.
    return WorldSpace::toWorld((*here.pixelsToField)(here.toPixels.origin));
}

void collect(const Node& node, Surroundings here, std::vector<NodeReport>& reports) {
    if (!node.isShown()) return;
    here.toPixels = here.toPixels * node.toParent();
    const Rect bounds = here.toPixels.bounds(node.localRect());
    // The centre alone decides: a node half scrolled away is listed while its centre is inside the
    // clip. A node left out still has its children visited.
    if (!node.name().empty() && (!here.clip || here.clip->contains(bounds.centre()))) {
        reports.push_back(
            {node.name(), node.caption(), bounds, node.isEnabled(), worldPositionOf(node, here)});
    }
    if (node.children().empty()) return;
    // Set after the node's own report, because a node clips its children and not itself. Nested
    // clips narrow each other.
    if (node.clipsChildren()) here.clip = here.clip ? here.clip->intersection(bounds) : bounds;
    if (dynamic_cast<const WorldSpace*>(&node)) here.pixelsToField = here.toPixels.inverse();
    for (const Node* child : node.children()) collect(*child, here, reports);
}

}  // namespace

std::vector<NodeReport> visibleNodes(App& app) {
    const App::Scope scope(app);
    const Surroundings screen{app.canvas().toPixels(), std::nullopt, std::nullopt};
    std::vector<NodeReport> reports;
    collect(app.scenes().scene(), screen, reports);
    collect(app.scenes().persistent(), screen, reports);
    return reports;
}

}  // namespace tallowby
