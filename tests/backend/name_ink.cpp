/*
 * Measures what a name's nodes add to the screen by drawing the same scene twice, with them shown
 * and then hidden, and comparing the two pictures pixel by pixel. A walk down both node trees
 * gathers the nodes and their boxes; a differing pixel whose centre lies in none of the widened
 * boxes also counts as outside.
 */
#include "backend/name_ink.h"

#include "engine/app.h"
#include "engine/draw/offscreen.h"

namespace tallowby {
namespace {

/// For a box lower than a line, which rounds to the pixel either way.
constexpr float kStrokeRoom = 1.5f;
/// What a name's letters may overreach their advance sideways, in shares of the box's height.
constexpr float kSidewaysShare = 0.35f;

void findNames(Node& node, const Affine& parentToPixels, const std::string& name, std::vector<Node*>& found,
               std::vector<Rect>& boxes) {
    // A hidden node ends the walk for its whole subtree, so the nodes hidden and shown again below
    // are ones that were shown before.
    if (!node.isShown()) return;
    const Affine toPixels = parentToPixels * node.toParent();
    if (node.caption() == name) {
        found.push_back(&node);
        boxes.push_back(toPixels.bounds(node.localRect()));
    }
    for (Node* child : node.children()) findNames(*child, toPixels, name, found, boxes);
}

bool allowed(const std::vector<Rect>& boxes, float x, float y) {
    for (const Rect& box : boxes) {
        const float sideways = kSidewaysShare * box.size.y;
        // A box 20 pixels high gets 0.35 * 20 = 7 pixels of room on each side, but 1.5 above and
        // below.
        if (x >= box.origin.x - sideways && x < box.end().x + sideways && y >= box.origin.y - kStrokeRoom &&
            y < box.end().y + kStrokeRoom)
            return true;
    }
    return false;
}

}  // namespace

NameInk inkOfName(HeadlessGame& game, const std::string& name) {
    App& app = game.app();
    Offscreen with(app.canvas().pixels());
    Offscreen without(app.canvas().pixels());
    NameInk drawn;
    std::vector<Node*> found;
    game.run([&] {
        findNames(app.scenes().scene(), app.canvas().toPixels(), name, found, drawn.boxes);
        findNames(app.scenes().persistent(), app.canvas().toPixels(), name, found, drawn.boxes);
        with.draw(app);
        for (Node* node : found) node->hide();
        without.draw(app);
        for (Node* node : found) node->show();
    });
    const Vec2 pixels = app.canvas().pixels();
    for (int y = 0; y < static_cast<int>(pixels.y); ++y) {
        for (int x = 0; x < static_cast<int>(pixels.x); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            ++drawn.changed;
            // The half moves the test to the pixel's centre, and the negated bool adds 0 or 1.
            drawn.outside += !allowed(drawn.boxes, x + 0.5f, y + 0.5f);
        }
    }
    return drawn;
}

}  // namespace tallowby
