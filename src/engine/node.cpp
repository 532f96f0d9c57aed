/*
 * Keeps the scene tree: ownership, drawing order, visibility and placement. Whether a node is
 * shown is stored and pushed down the tree on each change, while sizes and transforms are worked
 * out afresh from the parent when asked.
 */
#include "engine/node.h"

#include "engine/app.h"

namespace tallowby {

void Actor::markShown(bool shown) {
    if (shown_ == shown) return;
    // Stored before the hook runs, so a hook that asks isShown() or changes it again sees the new
    // state.
    shown_ = shown;
    if (shown && !started_) app().scenes().noteUnstarted();
    app().attempt([&] { shown ? onShow() : onHide(); });
}

Node::Node(const Place& place) : place_(place) {}

Node::~Node() {
    // Newest first: what was made later may lean on what was made before it.
    while (!behaviours_.empty()) behaviours_.pop_back();
    drawOrder_.clear();
    while (!children_.empty()) children_.pop_back();
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    insertInDrawOrder(added);
    // Comes last, as it reads the parent and may run hooks that expect the child in its place.
    added.refreshShown();
    return added;
}

Behaviour& Node::adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& added = *behaviours_.emplace_back(std::move(behaviour));
    added.markShown(isShown());
    return added;
}

void Node::insertInDrawOrder(Node& child) {
    const auto above =
        std::upper_bound(drawOrder_.begin(), drawOrder_.end(), child.place_.layer,
                         [](int layer, const Node* other) { return layer < other->place_.layer; });
    drawOrder_.insert(above, &child);
}

void Node::setLayer(int layer) {
    place_.layer = layer;
    if (!parent_) return;
    // Taken out first, since the search needs a sorted list. Setting the same layer again
    // therefore brings the node in front of its peers.
    std::erase(parent_->drawOrder_, this);
    parent_->insertInDrawOrder(*this);
}

void Node::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Hides before the lifetimes end, so onHide still runs with them intact. The flag set above
    // stops a hook from destroying the node twice.
    refreshShown();
    endLifetimes();
    app().scenes().noteDestroyed();
}

void Node::destroyChildren() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->destroy();
}

void Node::endLifetimes() {
    endLifetime();
    for (const auto& behaviour : behaviours_) behaviour->endLifetime();
    for (const auto& child : children_) child->endLifetimes();
}

void Node::setActive(bool active) {
    place_.hidden = !active;
    refreshShown();
}

void Node::refreshShown() {
    const bool shown = !place_.hidden && !destroyed_ && (parent_ ? parent_->isShown() : isRoot_);
    // An unchanged node ends the walk, because its descendants depend on nothing else above it.
    if (shown == isShown()) return;
    markShown(shown);
    // By index, and asking isShown() afresh: a hook may add children or hide this node again.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshShown();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->markShown(isShown());
}

Vec2 Node::size() const {
    if (!parent_ || place_.stretch == Vec2{}) return place_.size;
    // A parent 200 wide with a stretch of 0.5 and a size of -20 gives 80.
    return place_.size + parent_->size() * place_.stretch;
}

Rect Node::localRect() const {
    const Vec2 extent = size();
    return {-(extent * place_.pivot), extent};
}

Vec2 Node::anchorPoint() const {
    if (!parent_) return {};
    const Rect frame = parent_->localRect();
    // Measured from the parent's pivot: in a parent 200 wide with its pivot at 0.5, an anchor of 1
    // lies at -100 + 200 = 100.
    return frame.origin + frame.size * place_.anchor;
}

Affine Node::toParent() const {
    return Affine::from(anchorPoint() + place_.at + drawOffset(), rotation_, scale_);
}

Affine Node::toCanvas() const {
    return parent_ ? parent_->toCanvas() * toParent() : toParent();
}

void Node::setCanvasPosition(Vec2 position) {
    // Undoes toParent(): the point goes into the parent's space, then the anchor is taken off, as
    // place_.at counts from there.
    place_.at = (parent_ ? parent_->toCanvas().inverse()(position) : position) - anchorPoint();
}

}  // namespace tallowby
