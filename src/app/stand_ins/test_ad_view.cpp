/*
 * Builds the full-screen test ad once and then switches it between two states. TestAdPlayer calls
 * showPlaying when an ad opens, showProgress on each frame of the film and showEnd when the film
 * is over. The nodes are reused from ad to ad, so showPlaying has to undo whatever showEnd
 * changed. Hiding the screen and handling the clicks are left to the player.
 */
#include "app/stand_ins/test_ad_view.h"

#include <cmath>

#include "app/stand_ins/house_ad.h"
#include "engine/frame_time.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr float kTopRow = 54;

Place fromLeft(std::string name, Vec2 at, Vec2 size) {
    return {
        .name = std::move(name), .at = at, .size = size, .anchor = anchor::kTopLeft, .pivot = anchor::kLeft};
}

// Here x is the distance inwards from the right edge, hence the minus sign. Half of each button's
// width taken from its x gives the same margin: 108 - 84 and 120 - 96 are both 24.
Place fromRight(std::string name, float x, Vec2 size) {
    return {.name = std::move(name), .at = {-x, kTopRow}, .size = size, .anchor = anchor::kTopRight};
}

Node& addScreen(Node& parent) {
    Node& screen = parent.add<HouseAd>(wholeParent("TestAd", true));
    // Keeps clicks on the ad from reaching the game behind it.
    screen.setBlocksPointer(true);
    screen.add<Panel>(fromLeft({}, {24, kTopRow}, {170, 56}), theme::barFill(theme::kRed))
        .add<Text>(wholeParent(), "TEST AD", theme::kLabel.sized(28));
    screen.add<Text>(fromLeft({}, {210, kTopRow - 13}, {620, 28}), "A stand-in: no ad network is behind it.",
                     theme::kBody.sized(22).aligned(Align::Left));
    return screen;
}

}  // namespace

// Members are initialised in the order the struct declares them, so screen must stay declared
// first: the other nodes are added to it.
TestAdView::TestAdView(Node& parent)
    : screen(addScreen(parent)),
      sourceText(screen.add<Text>(fromLeft("testAdSource", {210, kTopRow + 14}, {620, 26}), "",
                                  theme::kCaption.sized(18).aligned(Align::Left))),
      statusText(screen.add<Text>(
          {.name = "testAdStatus", .at = {0, -84}, .size = {900, 44}, .anchor = anchor::kBottom}, "",
          theme::kHeading)),
      countdownText(screen.add<Panel>(fromRight({}, 236, {64, 64}), theme::kPill)
                        .add<Text>(wholeParent("testAdCountdown"), "", theme::kNumber)),
      progress(screen.add<ProgressBar>({.at = {0, -40}, .size = {900, 22}, .anchor = anchor::kBottom},
                                       theme::kGold)),
      skipButton(screen.add<Button>(fromRight("SkipTestAd", 108, {168, 64}),
                                    ButtonLook{theme::kBlueButton, "SKIP", "icons/arrow_right"})),
      closeButton(screen.add<Button>(fromRight("CloseTestAd", 120, {192, 64}),
                                     ButtonLook{theme::kGoldButton, "CLOSE", "icons/close"})) {}

void TestAdView::showPlaying(AdFormat format, std::string_view source) {
    sourceText.setText(std::string(source));
    statusText.setText(format == AdFormat::Rewarded ? "Watch to the end for your reward"
                                                    : "Back to the game in a moment");
    statusText.setTint(kWhite);
    // The parent is the pill behind the number, so the two appear and vanish together.
    countdownText.parent()->show();
    skipButton.show();
    closeButton.hide();
    screen.show();
}

void TestAdView::showProgress(double secondsLeft, double seconds) {
    // The whole seconds that remain, forgiving the rounding of summed frame times: 4.0000001 s is 4.
    countdownText.setNumber(std::llround(std::ceil(secondsLeft - FrameTime::kSlack)));
    // Runs from 0 to 1 as time passes: with 6 of 15 seconds left it is 0.6.
    progress.setValue(static_cast<float>(1 - secondsLeft / seconds));
}

void TestAdView::showEnd(AdFormat format) {
    countdownText.parent()->hide();
    skipButton.hide();
    closeButton.show();
    tweens::popIn(closeButton);
    // An interstitial has earned nothing, so it keeps the status line it was playing with.
    if (format != AdFormat::Rewarded) return;
    statusText.setText("Reward earned!");
    statusText.setTint(theme::kGold);
    tweens::popIn(statusText);
}

}  // namespace tallowby
