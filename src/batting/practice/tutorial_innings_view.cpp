/*
 * Builds the two tutorial displays: a popup with an animated diagram of the batting windows, and a
 * prompt that is placed over the frozen ball. The prompt has two looks, first "get ready" without
 * the finger, then "tap now" with it. `showPrompt` has to come first, as it places and shows the
 * node that `showArmed` changes.
 */
#include "batting/practice/tutorial_innings_view.h"

#include "batting/field/run_colors.h"
#include "batting/solo/solo_view.h"
#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

/// Where the first ball type is while it crosses the packaged Six window.
constexpr float kFrozenBallY = -3.62f;

/// The three windows in the order in which they lie on the pitch, with a ball on its way in.
void addDiagram(Node& sheet) {
    Node& well = sheet.add<Panel>({.at = {0, -72}, .size = {660, 190}}, theme::kWell);
    // `x` is the middle of the window. The widths are chosen so that neighbours touch: -215 to
    // -85, -85 to 55 and 55 to 155. The beam is 6 narrower than its label, which leaves a thin gap
    // between beams.
    const auto addWindow = [&well](HitType type, const char* runs, float x, float width) {
        const Color color = colorOf(type);
        well.add<Panel>({.at = {x, -16}, .size = {width - 6, 112}}, beamOf(color)).setOpacity(0.6f);
        well.add<Panel>({.at = {x, 58}, .size = {width, 46}}, tileOf(color, 10)).add<Text>({}, runs);
    };
    addWindow(HitType::Two, "1 or 2", -150, 130);
    addWindow(HitType::Three, "3", -15, 140);
    addWindow(HitType::Six, "4 or 6", 105, 100);
    well.add<Image>({.at = {-270, 0}, .size = {100, 100}}, "icons/bat");

    Node& ball = well.add<Image>({.size = {40, 40}}, "field/ball");
    Node& finger = well.add<Image>({.at = {190, 40}, .size = {84, 84}}, "icons/pointer");
    // Unscaled time keeps the loop moving whatever the game's time scale is.
    ball.tween({.seconds = 1.8, .ease = Ease::Linear, .loop = Loop::Restart, .unscaled = true},
               [&ball, &finger](float t) {
                   // The flight takes the first half of each loop, 0.9 seconds, and the ball then
                   // rests. At t = 0.25 it is halfway, at x = 202.5; from t = 0.5 it stays at 105,
                   // the middle of the Six window.
                   const float flown = std::min(1.f, t * 2);
                   ball.setPosition(mix(Vec2{300, -66}, Vec2{105, 6}, flown));
                   // The finger shrinks at the moment the ball arrives, which shows when to press.
                   finger.setScale(flown < 1 ? 1.1f : 0.85f);
               });
}

}  // namespace

// `gotIt` is built inside the popup, and the finger and bubble inside `SecondFTUE`, so the
// members' declaration order matters here.
TutorialInningsView::TutorialInningsView(Node& root)
    : lastStepFTUE(root.add<Popup>(
          {.name = "lastStepFTUE", .stretch = stretch::kBoth, .layer = solo_layer::kPrompts, .hidden = true},
          PopupLook{.size = {740, 480}, .title = "HOW TO BAT"})),
      gotIt(lastStepFTUE.body().add<Button>({.name = "CompletedFTUE", .at = {0, 172}, .size = {300, 80}},
                                            ButtonLook{theme::kGoldButton, "GOT IT", "icons/check"})),
      SecondFTUE(root.add({.name = "SecondFTUE", .layer = solo_layer::kPrompts, .hidden = true})),
      finger(SecondFTUE.add<Image>({.at = {120, -30}, .size = {110, 110}, .hidden = true}, "icons/pointer")),
      bubble(SecondFTUE.add<Panel>({.at = {60, -226}, .size = {520, 150}})),
      headline(bubble.add<Text>({.at = {0, -28}, .size = {480, 76}}, "", theme::kDisplay.sized(60))) {
    addDiagram(lastStepFTUE.body());
    lastStepFTUE.body().add<Text>(
        {.at = {0, 76}, .size = {660, 84}},
        "Tap anywhere while the ball is in the lights. Hit it in the gold for a boundary!", theme::kBody);

    // Given no position of its own, the ring sits at the prompt's origin, which `showPrompt` moves
    // onto the ball.
    auto& ring = SecondFTUE.add<Image>({.size = {96, 96}}, "effects/ring");
    ring.setTint(theme::kGold);
    ring.attach<Flourish>(Flourish::Pulse, 0.25f, 0.8f);
    finger.attach<Flourish>(Flourish::Pulse, 0.15f, 0.6f);
    SecondFTUE.add<Image>({.at = {0, -96}, .size = {64, 64}}, "icons/arrow_down")
        .attach<Flourish>(Flourish::Bob);
    bubble.add<Text>({.at = {0, 34}, .size = {480, 40}}, "The ball is in the gold light", theme::kBody);
}

void TutorialInningsView::showPrompt(float ballX) const {
    SecondFTUE.setPosition(WorldSpace::toLocal({ballX, kFrozenBallY}));
    SecondFTUE.show();
    // The prompt can appear again after a pause, so the finger left over from an earlier
    // `showArmed` is hidden.
    finger.hide();
    headline.setText("GET READY...");
    tweens::popIn(SecondFTUE);
}

void TutorialInningsView::showArmed() const {
    finger.show();
    headline.setText("TAP NOW!");
    tweens::popIn(headline);
}

}  // namespace tallowby
