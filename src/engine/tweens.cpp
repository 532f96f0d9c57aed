/*
 * Animates a node's position, scale, opacity and rotation by handing it functions of a progress
 * `t`, which mix a start value with a target. The start is read when the tween is made, not after
 * its delay. The functions hold the node by reference, so they must not outlive it.
 */
#include "engine/tweens.h"

namespace tallowby::tweens {

JobHandle move(Node& node, Vec2 position, Tween tween, Callback done) {
    tween.id = kMove;
    const auto apply = [&node, from = node.position(), position](float t) {
        node.setPosition(mix(from, position, t));
    };
    return node.tween(tween, apply, std::move(done));
}

JobHandle moveOnCanvas(Node& node, Vec2 canvasPosition, Tween tween, Callback done) {
    // A hop of no height is a straight line, and shares the id of `move`, so the two replace each
    // other.
    return jump(node, canvasPosition, 0, tween, std::move(done));
}

JobHandle jump(Node& node, Vec2 canvasPosition, float height, Tween tween, Callback done) {
    tween.id = kMove;
    const auto apply = [&node, from = node.canvasPosition(), canvasPosition, height](float t) {
        // The parabola is 0 at both ends and peaks halfway: for a height of 100 it gives 75 at t =
        // 0.25 and 100 at 0.5.
        node.setCanvasPosition(mix(from, canvasPosition, t) - Vec2{0, 4 * height * t * (1 - t)});
    };
    return node.tween(tween, apply, std::move(done));
}

JobHandle scale(Node& node, Vec2 scale, Tween tween, Callback done) {
    tween.id = kScale;
    const auto apply = [&node, from = node.scale(), scale](float t) { node.setScale(mix(from, scale, t)); };
    return node.tween(tween, apply, std::move(done));
}

JobHandle scale(Node& node, float factor, Tween tween, Callback done) {
    return scale(node, Vec2{factor, factor}, tween, std::move(done));
}

JobHandle fade(Node& node, float opacity, Tween tween, Callback done) {
    tween.id = kFade;
    const auto apply = [&node, from = node.opacity(), opacity](float t) {
        node.setOpacity(mix(from, opacity, t));
    };
    return node.tween(tween, apply, std::move(done));
}

JobHandle rotate(Node& node, float degrees, Tween tween, Callback done) {
    tween.id = kRotate;
    const auto apply = [&node, from = node.rotation(), degrees](float t) {
        node.setRotation(mix(from, degrees, t));
    };
    return node.tween(tween, apply, std::move(done));
}

JobHandle shakeScale(Node& node, double seconds, float strength, int vibrato) {
    // The whole angle covered, in radians: 5 wobbles a second for 0.4 seconds make two full turns.
    // The sine is 0 at the start and its strength 0 at the end, so the scale begins and ends at 1.
    const float phase = 2 * kPi * static_cast<float>(vibrato * seconds);
    return node.tween(
        {.seconds = seconds, .ease = Ease::Linear, .id = kScale},
        [&node, strength, phase](float t) { node.setScale(1 + strength * (1 - t) * std::sin(phase * t)); });
}

JobHandle popIn(Node& node, double delay) {
    constexpr float kStartScale = 0.7f;
    // Set before the tweens are made, as they read their start from the node, and so that it is
    // invisible during the delay.
    node.setScale(kStartScale);
    node.setOpacity(0);
    fade(node, 1, {.seconds = 0.12, .delay = delay, .unscaled = true});
    // The ids differ, so both tweens run together; the caller gets the handle of the longer one.
    return scale(node, 1, {.seconds = 0.28, .ease = Ease::OutBack, .delay = delay, .unscaled = true});
}

void Clip::restart() {
    // Puts the node at the start at once, even where the tween has a delay.
    apply_(0);
    node_.tween(tween_, apply_);
}

void Clip::rewind() {
    // Stopped first, or a running tween would go on from where it was and undo the reset.
    node_.stopTween(tween_.id);
    apply_(0);
}

}  // namespace tallowby::tweens
