#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace tallowby {

/// The loaded scene and, drawn above it, the objects kept across loads.
class SceneTree {
public:
    /// Fills the scene's root, which covers the canvas.
    using Builder = std::function<void(Node& root)>;

    SceneTree();
    ~SceneTree();

    void define(std::string_view name, Builder builder);
    /// Replaces the scene at the end of the frame; the last request of a frame wins.
    void load(std::string_view name);
    const std::string& activeName() const { return activeName_; }
    bool isActive(std::string_view name) const { return activeName_ == name; }
    bool isLoadPending() const { return requested_.has_value(); }

    Node& scene() const { return *scene_; }
    /// Stepped before the scene, so that managers are ready when its controllers ask.
    Node& persistent() const { return *persistent_; }

    /// The old scene is gone and the new one not yet built.
    Event<> unloaded;

private:
    friend class App;
    friend class Actor;
    friend class Node;
    friend class Offstage;

    enum class Moment { PhysicsStep, PhysicsStepDone, Frame, Pause, Resume, Quit };

    void open();
    void close();
    void resize(Vec2 canvasSize);
    void announce(Moment moment);
    static void announceTo(Node& root, Moment moment);
    void startNewcomers();
    /// For a tree beside the scene: makes it a shown root, and steps it.
    static void openOffstage(Node& root);
    static void announceOffstage(Node& root, Moment moment);
    /// The safe point: frees what was destroyed and performs a requested load.
    void settle();
    void replaceScene(const std::string& name);

    void noteUnstarted() { hasUnstarted_ = true; }
    void noteDestroyed() { hasDestroyed_ = true; }

    template <class Visit>
    static void forEachShown(Node& node, const Visit& visit);
    static void sweep(Node& node);

    std::map<std::string, Builder, std::less<>> builders_;
    std::string activeName_;
    std::optional<std::string> requested_;
    std::unique_ptr<Node> persistent_;
    std::unique_ptr<Node> scene_;
    bool hasUnstarted_ = false;
    bool hasDestroyed_ = false;
};

}  // namespace tallowby
