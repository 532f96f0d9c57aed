/*
 * Fills the loading panel in order: stadium, shade, logo, caption, three bouncing balls, and a
 * strip at the bottom whose text node carries the tips component.
 */
#include "menu/start/loading_view.h"

#include "frame/tips.h"
#include "menu/home/main_panel_view.h"

namespace tallowby {
namespace {

void addBouncingBalls(Node& panel) {
    constexpr int kBalls = 3;
    for (int i = 0; i < kBalls; ++i) {
        const float x = 96 + 44 * static_cast<float>(i);
        Image& ball = panel.add<Image>({.at = {x, 166}, .size = {34, 34}}, "icons/ball");
        const Tween bounce{.seconds = 0.32, .delay = 0.12 * i, .loop = Loop::Yoyo, .unscaled = true};
        // The tween runs on after this turn of the loop, so it copies x; the ball is a node of the
        // panel, not a local. Ball 2 stands at x 184, starts after 0.24 seconds and swings between
        // y 166 and 140.
        ball.tween(bounce, [&ball, x](float t) { ball.setPosition({x, 166 - 26 * t}); });
    }
}

}  // namespace

void addLoadingScreen(Node& panel) {
    addMenuStadium(panel);
    panel.add<Shade>(wholeParent(), theme::kInk.withAlpha(0.4f));
    addLargeLogo(panel);
    panel.add<Text>({.at = {-64, 156}, .size = {260, 60}}, "LOADING", theme::kTitle.sized(50));
    addBouncingBalls(panel);

    Panel& strip =
        panel.add<Panel>({.at = {0, -84}, .size = {920, 84}, .anchor = anchor::kBottom}, theme::kPill);
    strip.add<Image>({.at = {50, 0}, .size = {54, 54}, .anchor = anchor::kLeft}, "icons/info");
    strip.add<Text>({.name = "tipText", .at = {30, 0}, .size = {800, 70}}, "", theme::kBody.sized(24))
        .attach<TipsChangeManager>();
}

}  // namespace tallowby
