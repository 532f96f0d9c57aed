/*
 * Finds the node a press would reach by walking each tree front to back, carrying the point into
 * each node's own space. The persistent tree is asked before the scene, so it wins where both
 * block.
 */
#include "engine/hit_test.h"

#include "engine/app.h"

namespace tallowby {
namespace {

Node* topmostBlocker(Node& node, Vec2 inParent) {
    if (!node.isShown()) return nullptr;
    const Affine toParent = node.toParent();
    if (toParent.determinant() == 0) return nullptr;
    const Vec2 local = toParent.inverse()(inParent);
    const bool inside = node.localRect().contains(local);
    // Children may stick out of a parent that does not clip, so a miss on the parent alone does
    // not rule them out.
    if (inside || !node.clipsChildren()) {
        for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
            if (Node* hit = topmostBlocker(**child, local)) return hit;
        }
    }
    return inside && node.blocksPointer() ? &node : nullptr;
}

}  // namespace

Node* nodeUnder(Vec2 position) {
    Node* hit = topmostBlocker(app().scenes().persistent(), position);
    return hit ? hit : topmostBlocker(app().scenes().scene(), position);
}

}  // namespace tallowby
