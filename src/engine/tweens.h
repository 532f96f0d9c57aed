#pragma once

#include "engine/node.h"

/// The usual tweens of a node, which owns them. Each replaces the node's earlier tween of its kind.
namespace tallowby::tweens {

inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kScale = "scale";
inline constexpr std::string_view kFade = "fade";
inline constexpr std::string_view kRotate = "rotate";

JobHandle move(Node& node, Vec2 position, Tween tween, Callback done = {});
JobHandle moveOnCanvas(Node& node, Vec2 canvasPosition, Tween tween, Callback done = {});
/// One hop of that height on the way to a canvas position.
JobHandle jump(Node& node, Vec2 canvasPosition, float height, Tween tween, Callback done = {});
JobHandle scale(Node& node, Vec2 scale, Tween tween, Callback done = {});
JobHandle scale(Node& node, float scale, Tween tween, Callback done = {});
JobHandle fade(Node& node, float opacity, Tween tween, Callback done = {});
JobHandle rotate(Node& node, float degrees, Tween tween, Callback done = {});
/// Wobbles the scale about 1, `vibrato` times a second, fading out.
JobHandle shakeScale(Node& node, double seconds, float strength, int vibrato);
/// Springs up from small to full size, in real time.
JobHandle popIn(Node& node, double delay = 0);

/// A tween that a view defines once and a controller plays or rewinds.
class Clip {
public:
    /// The tween needs an id that is the node's alone.
    Clip(Node& node, const Tween& tween, std::function<void(float)> apply)
        : node_(node), tween_(tween), apply_(std::move(apply)) {}

    void restart();
    void rewind();

private:
    Node& node_;
    Tween tween_;
    std::function<void(float)> apply_;
};

}  // namespace tallowby::tweens
