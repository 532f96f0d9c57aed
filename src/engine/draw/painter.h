#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/picture.h"
#include "engine/draw/styles.h"

namespace tallowby {

class App;
class Compositor;
class Node;

struct DrawState {
    /// From the space of the node being drawn.
    Affine toPixels{};
    float opacity = 1;
    bool greyed = false;
    /// In pixels.
    Rect clip{};
};

/// Draws an app's nodes. Everything is rasterised once at the size it has on screen, and blitted.
class Painter {
public:
    explicit Painter(Compositor& compositor);
    ~Painter();

    void drawFrame(App& app);

    /// For Node::draw. Rectangles are in the node's own space.
    void picture(const Picture& picture, Rect rect, Fit fit, const Finish& finish = {});
    void box(const BoxStyle& style, Rect rect, const Finish& finish = {});
    void text(std::string_view text, const TextStyle& style, Rect rect, const Finish& finish = {});
    /// A plain upright rectangle.
    void fill(Rect rect, Color color);
    float textWidth(std::string_view line, const TextStyle& style);
    /// How far into the line a caret after its first `characters` stands.
    float caretOffset(std::string_view line, std::size_t characters, const TextStyle& style);

    const DrawState& state() const { return state_; }
    void setState(const DrawState& state) { state_ = state; }

private:
    void drawNode(const Node& node, DrawState state);

    /// The rasteriser is made only when the cache lacks the key, and runs after the tree is walked.
    template <class MakeRasteriser>
    void drawRaster(std::uint64_t key, Rect rect, const Finish& finish, bool anyThread,
                    MakeRasteriser makeRasteriser);

    struct Tools;
    std::unique_ptr<Tools> tools_;
    DrawState state_;
    float scale_ = 1;
};

}  // namespace tallowby
