#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actor.h"
#include "engine/place.h"

namespace tallowby {

class Painter;
class PointerTarget;

/// A rectangle in the scene tree that owns its children and behaviours. A plain node draws
/// nothing and serves as a group.
///
/// Pictures and text are rasterised for the node's size; its scale only stretches that raster. So
/// lay out with sizes, and keep scale for animation.
class Node : public Actor {
public:
    explicit Node(const Place& place);
    ~Node() override;

    template <class T = Node, class... Args>
    T& add(const Place& place, Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(place, std::forward<Args>(args)...)));
    }

    template <class T, class... Args>
    T& attach(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    /// Hides the node and ends its jobs and handles at once; it is freed at the end of the frame.
    void destroy();
    void destroyChildren();

    const std::string& name() const { return place_.name; }
    void setName(std::string name) { place_.name = std::move(name); }
    /// Null for a root, and during the node's own constructor.
    Node* parent() const { return parent_; }
    /// Back to front.
    const std::vector<Node*>& children() const { return drawOrder_; }
    void setLayer(int layer);

    /// The node's own flag; isShown() also asks its ancestors.
    bool isActive() const { return !place_.hidden; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    Vec2 position() const { return place_.at; }
    void setPosition(Vec2 position) { place_.at = position; }
    Vec2 size() const;
    void setSize(Vec2 size) { place_.size = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise on the screen.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Opacity and the greyed look pass on to the children.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.f, 1.f); }
    bool isGreyed() const { return greyed_; }
    void setGreyed(bool greyed) { greyed_ = greyed; }

    /// The node's rectangle in its own space, whose origin is the pivot.
    Rect localRect() const;
    Affine toParent() const;
    Affine toCanvas() const;
    /// The pivot, measured from the centre of the canvas: common ground for any two nodes.
    Vec2 canvasPosition() const { return toCanvas().origin; }
    void setCanvasPosition(Vec2 position);

    /// A press on a blocking node is over the interface, and reaches nothing beneath it.
    bool blocksPointer() const { return blocksPointer_; }
    void setBlocksPointer(bool blocks) { blocksPointer_ = blocks; }
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    virtual void draw(Painter&) const {}
    virtual PointerTarget* pointerTarget() { return nullptr; }
    /// What the driver reports of the node.
    virtual std::string caption() const { return {}; }
    virtual bool isEnabled() const { return true; }

protected:
    /// Added to the position on screen only.
    virtual Vec2 drawOffset() const { return {}; }

private:
    friend class SceneTree;

    Node& adopt(std::unique_ptr<Node> child);
    Behaviour& adopt(std::unique_ptr<Behaviour> behaviour);
    void insertInDrawOrder(Node& child);
    Vec2 anchorPoint() const;
    void refreshShown();
    void endLifetimes();

    Place place_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = 1;
    bool greyed_ = false;
    bool blocksPointer_ = false;
    bool clipsChildren_ = false;
    bool destroyed_ = false;
    bool isRoot_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Node*> drawOrder_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace tallowby
