/*
 * Shows a word on a tinted burst, animated anew at each showing. The badge holds burst, word and
 * any rays, so one scale tween brings them all in and the next takes them out.
 */
#include "batting/hud/banner_view.h"

#include "batting/hud/announcer.h"
#include "engine/tweens.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

constexpr float kTilt = -5;
constexpr double kLeaveAt = 1.65;

}  // namespace

BannerView::BannerView(const Place& place, const BannerLook& look)
    : Node(place),
      celebrates_(look.celebrates),
      confetti_(addConfettiBlast(*this, {})),
      badge_(add({})),
      word_(badge_.add<Text>(
          {.size = {390, 170}, .layer = 1}, look.word,
          theme::kDisplay.sized(look.celebrates ? 124 : 84).colored(kWhite, rgb(0xfff0b8)))) {
    if (celebrates_) addSunburst(badge_, {.size = {520, 520}}, blend(look.color, kWhite, 0.4f), 9);
    badge_.add<Image>({.size = {540, 270}}, "field/burst", Fit::Stretch).setTint(look.color);
    word_.setRotation(kTilt);
}

void BannerView::onShow() {
    badge_.setScale(0.2f);
    tweens::scale(badge_, 1.f, {.seconds = 0.28, .ease = Ease::OutBack}, [this] {
        // Started by the end of the first tween, so the delay leaves out its 0.28 s: 0.28 + 1.37 =
        // 1.65 s, and the badge is gone at 1.9 s.
        tweens::scale(badge_, 0.f, {.seconds = 0.25, .ease = Ease::InBack, .delay = kLeaveAt - 0.28});
    });
    word_.setScale(2.6f);
    tweens::scale(word_, 1.f, {.seconds = 0.32, .ease = Ease::OutBack});
    if (celebrates_) return confetti_.play();
    // Four full swings of up to 7 either way; the factor (1 - t) fades them out, so the badge ends
    // upright.
    badge_.tween({.seconds = 0.6, .ease = Ease::Linear, .id = tweens::kRotate},
                 [this](float t) { badge_.setRotation(7 * std::sin(t * 8 * kPi) * (1 - t)); });
}

}  // namespace tallowby
