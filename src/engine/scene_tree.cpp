/*
 * Steps two trees, the persistent one before the scene, and frees nodes only between walks.
 * announce() starts newcomers, then calls one hook on the shown actors. settle() performs a
 * requested load, starts what is new and sweeps out what was destroyed. A node destroyed by a hook
 * stays allocated until that sweep, so the walk can go on over it.
 */
#include "engine/scene_tree.h"

#include <stdexcept>

#include "engine/app.h"

namespace tallowby {

SceneTree::SceneTree()
    : persistent_(std::make_unique<Node>(Place{})), scene_(std::make_unique<Node>(Place{})) {}

SceneTree::~SceneTree() = default;

void SceneTree::open() {
    for (Node* root : {persistent_.get(), scene_.get()}) {
        root->isRoot_ = true;
        root->refreshShown();
    }
}

void SceneTree::close() {
    scene_->destroy();
    persistent_->destroy();
    scene_ = std::make_unique<Node>(Place{});
    persistent_ = std::make_unique<Node>(Place{});
}

void SceneTree::define(std::string_view name, Builder builder) {
    builders_.insert_or_assign(std::string(name), std::move(builder));
}

void SceneTree::load(std::string_view name) {
    // Checked here so that a wrong name fails at the caller and not at the end of the frame.
    if (!builders_.contains(name)) throw std::invalid_argument("no scene is named " + std::string(name));
    requested_ = name;
}

void SceneTree::resize(Vec2 canvasSize) {
    scene_->setSize(canvasSize);
    persistent_->setSize(canvasSize);
}

template <class Visit>
void SceneTree::forEachShown(Node& node, const Visit& visit) {
    if (!node.isShown()) return;
    visit(node);
    // By index: a hook may add children.
    for (std::size_t i = 0; i < node.children_.size(); ++i) forEachShown(*node.children_[i], visit);
    for (std::size_t i = 0; i < node.behaviours_.size(); ++i) {
        if (node.behaviours_[i]->isShown()) visit(*node.behaviours_[i]);
    }
}

void SceneTree::announce(Moment moment) {
    startNewcomers();
    announceTo(*persistent_, moment);
    announceTo(*scene_, moment);
}

void SceneTree::announceTo(Node& root, Moment moment) {
    // In the order of Moment, whose value is the index: Frame is 2, which picks onFrame.
    static constexpr void (Actor::*kHooks[])() = {&Actor::onPhysicsStep, &Actor::onPhysicsStepDone,
                                                  &Actor::onFrame,       &Actor::onPause,
                                                  &Actor::onResume,      &Actor::onQuit};
    const auto call = [hook = kHooks[static_cast<int>(moment)], &game = app()](Actor& actor) {
        // An actor that appears during the walk has not started yet, so its first hook comes in a
        // later one.
        if (actor.started_) game.attempt([&] { (actor.*hook)(); });
    };
    forEachShown(root, call);
}

void SceneTree::openOffstage(Node& root) {
    root.isRoot_ = true;
    root.refreshShown();
}

void SceneTree::announceOffstage(Node& root, Moment moment) {
    const auto start = [](Actor& actor) {
        // Marked before the call, so an onStart() that throws is not run again.
        if (!std::exchange(actor.started_, true)) app().attempt([&] { actor.onStart(); });
    };
    forEachShown(root, start);
    announceTo(root, moment);
}

void SceneTree::startNewcomers() {
    const auto start = [](Actor& actor) {
        if (!std::exchange(actor.started_, true)) app().attempt([&] { actor.onStart(); });
    };
    // The flag is cleared before the walk, since an onStart() may add actors that set it again and
    // need another round.
    while (std::exchange(hasUnstarted_, false)) {
        forEachShown(*persistent_, start);
        forEachShown(*scene_, start);
    }
}

void SceneTree::settle() {
    // The request is cleared before the builder runs, so a load() made by the builder waits for
    // the next settle().
    if (requested_) replaceScene(*std::exchange(requested_, std::nullopt));
    startNewcomers();
    while (std::exchange(hasDestroyed_, false)) {
        sweep(*scene_);
        sweep(*persistent_);
    }
}

void SceneTree::replaceScene(const std::string& name) {
    // The scene goes before any destroyed manager, which its hooks may still ask for.
    scene_->destroy();
    scene_ = std::make_unique<Node>(Place{.size = persistent_->size()});
    sweep(*persistent_);
    activeName_ = name;
    unloaded.raise();

    // Managers made by the builder wait, like the scene, until everything has been created.
    persistent_->shown_ = false;
    app().attempt([&] { builders_.at(name)(*scene_); });
    open();
}

void SceneTree::sweep(Node& node) {
    // Backwards, so that an erasure shifts only children already seen.
    for (std::size_t i = node.children_.size(); i-- > 0;) {
        if (!node.children_[i]->destroyed_) {
            sweep(*node.children_[i]);
            continue;
        }
        // Held until the end of the pass, so its destructor runs when both lists have forgotten
        // it.
        const std::unique_ptr<Node> gone = std::move(node.children_[i]);
        node.children_.erase(node.children_.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase(node.drawOrder_, gone.get());
    }
}

}  // namespace tallowby
