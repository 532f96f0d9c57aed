/*
 * Builds a sheet on a shade that blocks the pointer, and adds a ribbon and a close button only if
 * the look has text for them. Each showing animates the body alone, not the shade, and raises
 * opened.
 */
#include "ui/popup.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr Vec2 kRibbonArt{560, 110};
/// The ribbon's band lies above its middle, because the tails hang down.
constexpr float kRibbonBandRise = 10;

}  // namespace

Popup::Popup(const Place& place, const PopupLook& look)
    : Shade(place), body_(add<Panel>({.at = {0, look.title.empty() ? 0.f : 14.f}, .size = look.size})) {
    setBlocksPointer(true);
    if (!look.title.empty()) {
        // Keeps the art's proportions: a sheet 620 wide gets a ribbon of 500 by about 98.
        const Vec2 size = kRibbonArt * (std::min(look.size.x - 110, 500.f) / kRibbonArt.x);
        title_ =
            &addRibbon(body_, {.at = {0, 4}, .size = size, .anchor = anchor::kTop, .layer = 1}, look.title);
    }
    // Without a name closeButton_ stays null, and closeButton() must not be called.
    if (!look.closeButton.empty()) {
        closeButton_ = &body_.add<Button>({.name = look.closeButton,
                                           .at = {-16, 16},
                                           .size = {64, 64},
                                           .anchor = anchor::kTopRight,
                                           .layer = 1},
                                          ButtonLook{.box = theme::kRedButton, .icon = "icons/close"});
    }
}

void Popup::onShow() {
    tweens::popIn(body_);
    opened.raise();
}

Text& addRibbon(Node& parent, const Place& place, std::string title) {
    // Only the width sets the zoom: at 280 it is 0.5, and the title's size 22.
    const float zoom = place.size.x / kRibbonArt.x;
    return parent.add<Image>(place, "ui/ribbon")
        .add<Text>({.at = {0, -kRibbonBandRise * zoom}, .size = Vec2{390, 64} * zoom}, std::move(title),
                   theme::kTitle.sized(44 * zoom));
}

}  // namespace tallowby
