#pragma once

#include "ui/button.h"

namespace tallowby {

/// Keeps its node laid exactly over another, wherever that one is in the tree.
class Overlap : public Behaviour {
public:
    Overlap(Node& node, const Node& target, float margin = 0)
        : Behaviour(node), target_(target), margin_(margin) {}

private:
    void onShow() override { onFrame(); }
    void onFrame() override;

    const Node& target_;
    float margin_;
};

/// The glove that taps where the player should. Its fingertip is the node's position.
Node& addPointingGlove(Node& parent, const Place& place);

/// Dims the screen but for one node, says what to do with it, and keeps presses from everything.
/// What the player may press is added to opening().
class Spotlight : public Node {
public:
    /// `adviceAt` is the advice's centre, from the centre of the target.
    Spotlight(const Place& place, const Node& target, std::string advice, Vec2 adviceAt);

    Node& opening() const { return opening_; }
    /// Where the glove reaches in from. It lies over whatever is on that side of the opening.
    enum class GloveFrom { Above, Left };
    /// Makes the whole opening one button, and points the glove at it.
    Button& addButton(std::string name, GloveFrom from = GloveFrom::Above);

private:
    void onShow() override;

    Node& opening_;
    Panel& bubble_;
};

}  // namespace tallowby
