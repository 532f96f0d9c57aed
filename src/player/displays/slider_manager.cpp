/*
 * Slides a panel between fixed positions and hides the arrow that leads nowhere. Arrows, swipes
 * and direct calls all end in ButtonClick, which limits the page before using it as an index.
 */
#include "player/displays/slider_manager.h"

#include "engine/app.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr double kMoveSeconds = 0.5;

}  // namespace

SliderManager::SliderManager(Node& node, Node& movedPanel, std::vector<Vec2> targetPos, Button& LeftButton,
                             Button& RightButton)
    : Behaviour(node),
      movedPanel_(movedPanel),
      targetPos_(std::move(targetPos)),
      leftButton_(LeftButton),
      rightButton_(RightButton) {
    // The first page is set without a tween, to match currentstate_ = 0. An empty list makes at()
    // throw here.
    movedPanel_.setPosition(targetPos_.at(0));
    listen(leftButton_.clicked, [this] { MoveLeft(); });
    listen(rightButton_.clicked, [this] { MoveRight(); });
}

void SliderManager::GoToDirectState(int state) {
    ButtonClick(state);
    checkButtonIntractable();
}

void SliderManager::ButtonClick(int number) {
    // With three pages, 3 becomes 2 and -1 becomes 0, so a swipe past either end stays on that
    // page.
    currentstate_ = std::clamp(number, 0, lastPage());
    tweens::move(movedPanel_, targetPos_[currentstate_], {.seconds = kMoveSeconds});
}

void SliderManager::checkButtonIntractable() {
    leftButton_.setActive(currentstate_ > 0);
    rightButton_.setActive(currentstate_ < lastPage());
}

void SliderManager::onFrame() {
    const Input& input = app().input();
    if (!isSwipe || !input.pointerReleased()) return;
    // A press at x = 500 released at 400 gives -100, which is beyond -80 and moves right.
    const float swipe = input.pointerPosition().x - input.pressPosition().x;
    if (swipe > minSwipeDistX) MoveLeft();
    if (swipe < -minSwipeDistX) MoveRight();
}

}  // namespace tallowby
