/*
 * Draws the hitting windows of the coming ball and marks where the player tapped. The constructor
 * builds hidden bars, each with its beam, once; showWindows then fits them to each delivery and
 * clears the old marker, and markTap places the marker and flashes the beam of the window that was
 * hit. The bars and the marker share one height, kBarY.
 */
#include "batting/field/window_bars.h"

#include "batting/field/run_colors.h"
#include "engine/tweens.h"
#include "engine/world.h"

namespace tallowby {
namespace {

constexpr float kBarY = 4.3f * WorldSpace::kUnit;
constexpr float kBarHeight = 46;
constexpr float kBeamHeight = 170;
constexpr float kBeamRest = 0.75f;
/// Configured windows may be of any width; what is drawn of one is bounded.
constexpr float kWidestBar = 1680;
constexpr Vec2 kBallTagAt{90, 322};
/// The gold window is often narrower than its digit: the label keeps its own width, centred on the bar.
constexpr Vec2 kLabelSize{60, kBarHeight};

Text& addBallTag(Node& bars) {
    Node& tag = bars.add<Panel>({.at = kBallTagAt, .size = {140, 34}, .hidden = true}, theme::kPill);
    tag.add<Image>({.at = {19, 0}, .size = {26, 26}, .anchor = anchor::kLeft}, "icons/ball");
    // Returns the text and not the panel around it, so whoever shows or hides the tag has to go
    // through the text's parent.
    return tag.add<Text>({.name = "textBallNumber", .at = {14, 0}, .size = {92, 30}}, "",
                         theme::kLabel.sized(21));
}

}  // namespace

// The order of the bars here is the order in which showWindows lists its spans. The ring is a
// child of the marker, so the marker has to be built first.
WindowBars::WindowBars(const Place& place)
    : Node(place),
      visualBarObjects{addBar(0, HitType::Six, "6"), addBar(1, HitType::Three, "3"),
                       addBar(2, HitType::Two, "2")},
      textBallNumber(addBallTag(*this)),
      clickBallObjects(add({.name = "clickBallObjects", .at = {0, kBarY}, .layer = 1, .hidden = true})),
      tapRing_(clickBallObjects.add<Image>({.size = {46, 46}}, "effects/ring")) {
    clickBallObjects.add<Image>({.at = {0, 36}, .size = {30, 30}}, "icons/arrow_up");
}

WindowBars::Bar WindowBars::addBar(int index, HitType type, const char* label) {
    const Color color = colorOf(type);
    // The pivot is on the right edge, so a bar is placed by its window's maxX and grows to the
    // left.
    auto& panel = add<Panel>(
        {.name = "visualBarObjects:" + std::to_string(index), .pivot = anchor::kRight, .hidden = true},
        tileOf(color, 8));
    // The beam's bottom is fixed to the top of the bar and its width follows the bar, so resizing
    // the panel is enough to fit both.
    auto& beam = panel.add<Panel>({.size = {-4, kBeamHeight},
                                   .anchor = anchor::kTop,
                                   .pivot = anchor::kBottom,
                                   .stretch = stretch::kWidth},
                                  beamOf(color));
    beam.setOpacity(kBeamRest);
    panel.add<Text>({.size = kLabelSize}, label, theme::kHeading.sized(36));
    return {type, panel, beam};
}

void WindowBars::showWindows(int ballType, const HittingWindows& windows) {
    textBallNumber.setText("Ball :  " + std::to_string(ballType));
    textBallNumber.parent()->show();
    // The marker still shows the tap of the previous ball.
    clickBallObjects.hide();
    // Must match the order in visualBarObjects, as the two are paired by index.
    const std::array spans{windows.six, windows.three, windows.two};
    for (std::size_t i = 0; i < spans.size(); ++i) {
        Panel& panel = visualBarObjects[i].panel;
        panel.setPosition({spans[i].maxX * WorldSpace::kUnit, kBarY});
        // A window wider than the limit keeps its right edge and loses the excess on the left.
        panel.setSize({std::min(spans[i].width() * WorldSpace::kUnit, kWidestBar), kBarHeight});
        // Tests the true width, so an empty window hides its bar and its beam with it.
        panel.setActive(spans[i].width() > 0);
    }
}

void WindowBars::markTap(Vec2 ball, HitType type) {
    const Vec2 spot = WorldSpace::toLocal(ball);
    clickBallObjects.setPosition({spot.x, kBarY});
    clickBallObjects.show();
    // The marker sits at the height of the bars, so the ring is moved back by kBarY to land on the
    // ball itself while the arrow stays below.
    tapRing_.setPosition({0, spot.y - kBarY});
    tapRing_.setTint(type == HitType::Zero ? theme::kRed : kWhite);
    tweens::popIn(tapRing_);
    for (const Bar& bar : visualBarObjects) {
        // A tap that hit nothing has type Zero, which no bar has: the ring turns red and no beam
        // flashes.
        if (bar.type != type) continue;
        bar.beam.setOpacity(1);
        tweens::fade(bar.beam, kBeamRest, {.seconds = 0.9, .ease = Ease::InQuad});
        // The beam jumps to 1.8 times its height and sinks back while its opacity falls from 1 to
        // 0.75, both over the same 0.9 seconds.
        bar.beam.setScale(Vec2{1, 1.8f});
        tweens::scale(bar.beam, 1.f, {.seconds = 0.9, .ease = Ease::InQuad});
    }
}

}  // namespace tallowby
