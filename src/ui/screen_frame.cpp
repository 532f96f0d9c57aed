/*
 * Builds a menu page from a header row, a content area and a backdrop, and slides the content into
 * place at each showing.
 */
#include "ui/screen_frame.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr Vec2 kHeaderAt{0, -232};
constexpr Vec2 kContentAt{0, 78};
constexpr float kSlideIn = 36;

}  // namespace

// Members are initialised in the order of their declaration, so header_ must stay declared before
// backButton_, which is added to it.
ScreenFrame::ScreenFrame(const Place& place, std::string title, std::string backButtonName)
    : Node(place),
      header_(add({.at = kHeaderAt, .size = {kContentSize.x, 68}, .layer = 1})),
      content_(add({.at = kContentAt, .size = kContentSize, .layer = 1})),
      backButton_(header_.add<Button>({.name = std::move(backButtonName),
                                       .size = {84, 64},
                                       .anchor = anchor::kLeft,
                                       .pivot = anchor::kLeft},
                                      ButtonLook{.box = theme::kBlueButton, .icon = "icons/back"})) {
    addBackdrop(*this);
    header_.add<Text>({.at = {104, 0}, .size = {500, 64}, .anchor = anchor::kLeft, .pivot = anchor::kLeft},
                      std::move(title), theme::kTitle.aligned(Align::Left));
}

void ScreenFrame::onShow() {
    // Starts from the fixed place rather than the current one, so that showing the page again in
    // mid-slide does not add up.
    content_.setPosition(kContentAt + Vec2{0, kSlideIn});
    tweens::move(content_, kContentAt, {.seconds = 0.25, .ease = Ease::OutCubic, .unscaled = true});
}

}  // namespace tallowby
