#pragma once

#include "engine/owner.h"

namespace tallowby {

/// What nodes and behaviours share: the moments of a life in the scene tree, in this order.
///
///   constructor   created; a scene's objects are all created before any is shown
///   onShow        it and all its ancestors have become active
///   onStart       once, after the first onShow and before its first step
///   each frame    onPhysicsStep and onPhysicsStepDone for every step due, then onFrame
///   onHide        it or an ancestor has become inactive, or is being destroyed
///   destructor    destroyed, at the end of the frame
///
/// Only a shown actor is stepped or told of a pause. An error thrown in a hook is logged and
/// drops that call alone.
class Actor : public Owner {
public:
    bool isShown() const { return shown_; }

    /// Like listen, but deaf while hidden.
    template <class... Args, class Handler>
    void listenWhileShown(Event<Args...>& event, Handler handler) {
        listen(event, [this, handler](Args... args) {
            if (shown_) handler(args...);
        });
    }

protected:
    virtual void onShow() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    /// The bodies have moved and this step's contacts have been reported.
    virtual void onPhysicsStepDone() {}
    virtual void onFrame() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onQuit() {}
    virtual void onHide() {}

private:
    friend class Node;
    friend class SceneTree;

    void markShown(bool shown);

    bool shown_ = false;
    bool started_ = false;
};

class Node;

/// Logic attached to a node, shown, hidden and destroyed with it. Controllers and managers are
/// behaviours: make one with `node.attach<T>(args...)`, which calls `T(node, args...)`.
class Behaviour : public Actor {
public:
    explicit Behaviour(Node& node) : node_(node) {}

    Node& node() const { return node_; }

private:
    Node& node_;
};

}  // namespace tallowby
