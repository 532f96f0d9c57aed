/*
 * Builds the widgets of the level-up popup once, in the constructor, and replays their entrance on
 * each call of celebrate. Small builders make the stage, the reward cards, the button and the
 * particle styles, and the view keeps references to the widgets that are filled or animated later.
 * It owns none of them: they belong to the panel's tree and must not be removed while the view is
 * in use.
 */
#include "player/displays/level_up_view.h"

#include "engine/tweens.h"
#include "player/displays/profile_widgets.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kMedalAt{0, -70};
constexpr float kCardX = 330;
constexpr Vec2 kCardSize{198, 270};

Node& addStage(Node& panel) {
    panel.add<Curtain>(wholeParent());
    Node& stage = panel.add({});
    addSunburst(stage, {.at = kMedalAt, .size = {600, 600}}, theme::kPurple);
    stage.add<Image>({.at = kMedalAt, .size = {520, 520}}, "effects/glow")
        .setTint(rgb(0xff8ad8).withAlpha(0.8f));
    return stage;
}

// The currency names both pictures, so "coins" gives "cards/coins" and "icons/coins". The holder
// keeps the place on the stage, while the card inside it is what bobs, pops in and is returned.
LevelUpView::Reward addReward(Node& stage, std::string name, float x, const std::string& currency) {
    Node& holder = stage.add({.at = {x, -40}, .size = kCardSize});
    Image& card = holder.add<Image>(wholeParent(), "cards/" + currency);
    card.add<Image>({.at = {0, -22}, .size = {156, 156}}, "icons/" + currency);
    // The cards get opposite signs: the coins at x = -330 take 6 and the diamonds at x = 330 take
    // -6.
    card.attach<Flourish>(Flourish::Bob, x < 0 ? 6.f : -6.f, 2.4f);
    return {holder, card.add<Text>({.name = std::move(name), .at = {0, 99}, .size = {150, 44}}, "",
                                   theme::kHeading.sized(36))};
}

Button& addClaimButton(Node& stage) {
    return stage.add<Button>({.name = "Button_ClaimReward", .at = {0, 262}, .size = {320, 90}},
                             ButtonLook{.box = theme::kGoldButton, .label = "CLAIM"});
}

ParticleStyle starBurst() {
    return {.picture = Picture::art("effects/star"),
            .colors = {theme::kGold, kWhite, theme::kAmber},
            .burst = 36,
            .lifeSeconds = 1.2f,
            .size = 38,
            .speed = 820,
            .gravity = 500,
            .spin = 300};
}

// Besides its burst this has a rate, so pieces keep coming. Gravity is 70 against the stars' 500
// and life is longer, which lets the confetti drift.
ParticleStyle confettiRain() {
    return {.picture = Picture::art("effects/confetti"),
            .colors = {theme::kGold, theme::kGreen, theme::kRed, theme::kSky, theme::kPurple, kWhite},
            .burst = 40,
            .rate = 22,
            .lifeSeconds = 3.2f,
            .size = 22,
            .speed = 260,
            .direction = 90,
            .spread = 70,
            .gravity = 70,
            .spin = 360};
}

}  // namespace

// Members are initialised in the order the struct declares them, not in the order written here.
// The stage must stay declared before the pieces added to it, and the medal before the star on it,
// or a reference would be used before it is bound.
LevelUpView::LevelUpView(Node& panel)
    : stage(addStage(panel)),
      title(stage.add<Text>({.at = {0, -262}, .size = {700, 120}}, "LEVEL UP!", theme::kDisplay)),
      medal(stage.add({.at = kMedalAt})),
      playerXPText(addLevelStar(medal, {.name = "playerXPText", .size = {270, 270}})),
      playerImage(
          addPortrait(stage, {.name = "playerImage", .at = {-164, 146}, .size = {96, 96}, .layer = 1})),
      playerXPBarImage(stage.add<ProgressBar>(
          {.name = "playerXPBarImage", .at = {40, 146}, .size = {344, 34}}, theme::kSky)),
      coinObject(addReward(stage, "coinObject", -kCardX, "coins")),
      diamondObject(addReward(stage, "diamondObject", kCardX, "diamonds")),
      claimButton(addClaimButton(stage)),
      stars(stage.add<Particles>({.at = kMedalAt}, starBurst())),
      confetti(panel.add<Particles>({.at = {0, -20}, .anchor = anchor::kTop, .stretch = stretch::kWidth},
                                    confettiRain())) {
    // The number's parent is the star picture. The bob goes there because celebrate scales and
    // turns the medal node around it, and the two movements stay on separate nodes.
    playerXPText.parent()->attach<Flourish>(Flourish::Bob, 6.f, 1.6f);
    title.attach<Flourish>(Flourish::Bob, 4.f, 2.4f);
}

void LevelUpView::celebrate() {
    tweens::popIn(title);
    // The tweens below end at scale 1 and rotation 0, where the last celebration left the medal.
    // Without this reset a second one would show no movement.
    medal.setScale(0);
    medal.setRotation(-180);
    // One setting for both tweens, so the growing and the half turn end together after 0.55 s.
    const Tween spinIn{.seconds = 0.55, .ease = Ease::OutBack, .unscaled = true};
    tweens::scale(medal, 1, spinIn);
    tweens::rotate(medal, 0, spinIn);
    tweens::popIn(coinObject.card, 0.35);
    tweens::popIn(diamondObject.card, 0.5);
    tweens::popIn(claimButton, 0.2);
    stars.play();
    confetti.play();
}

}  // namespace tallowby
