/*
 * Plays a looping cricket delivery in which the ball comes in, the bat meets it and a celebration
 * bursts out. One clock, deliverySeconds_, drives it all: each frame works out the ball's place
 * and the bat's angle from that time instead of adding small steps, so a slow frame causes no
 * drift. When the time runs out, the next delivery starts with another bat and slogan.
 */
#include "app/stand_ins/house_ad.h"

#include <array>

#include "engine/frame_time.h"
#include "engine/tweens.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kStrikeAt = 0.6f;
constexpr float kDeliverySeconds = 1.75f;
constexpr float kSwingSeconds = 0.3f;
constexpr float kBackliftDegrees = 75;
constexpr float kFollowThroughDegrees = -115;

constexpr Vec2 kGrip{-330, -70};
constexpr Vec2 kContact{-232, 130};
constexpr Vec2 kBowledFrom{900, 20};
constexpr Vec2 kHitVelocity{900, -1300};

// One index picks from both arrays, so they must stay the same length.
constexpr std::array kSlogans{"One tap. Perfect timing.", "Collect sixteen bats.", "Take on a rival, live."};
constexpr std::array kBats{"bats/15", "bats/9", "bats/12"};

Image& addStage(Node& film) {
    addBackdrop(film);
    addSunburst(film, {.at = {-300, 20}, .size = {760, 760}}, theme::kSky.withAlpha(0.6f));
    film.add<Image>({.at = {-480, 110}, .size = {210, 210}}, "icons/stumps");
    film.add<Image>({.at = {290, -60}, .size = {560, 280}}, "ui/logo")
        .attach<Flourish>(Flourish::Bob, 6.f, 2.4f);
    // The pivot lies near one end of the picture, so the bat turns about the grip and not about
    // its middle.
    return film.add<Image>({.at = kGrip, .size = {68, 340}, .pivot = {0.5f, 0.15f}}, kBats[0]);
}

}  // namespace

HouseAd::HouseAd(const Place& place)
    : Node(place),
      bat_(addStage(*this)),
      ball_(add<Image>({.size = {64, 64}}, "icons/ball")),
      sparks_(add<Particles>({.at = kContact}, ParticleStyle{.picture = Picture::art("effects/star"),
                                                             .colors = {theme::kGold, kWhite, theme::kSky},
                                                             .burst = 22,
                                                             .lifeSeconds = 0.8f,
                                                             .size = 34,
                                                             .speed = 620,
                                                             .gravity = 700,
                                                             .spin = 300})),
      six_(add<Text>({.at = {-330, -190}, .size = {320, 140}}, "SIX!", theme::kDisplay.sized(120))),
      slogan_(add<Text>({.at = {290, 150}, .size = {600, 70}}, "", theme::kTitle)) {
    six_.setRotation(-8);
}

void HouseAd::onShow() {
    deliveries_ = 0;
    beginDelivery();
}

void HouseAd::beginDelivery() {
    // The turns run 0, 1, 2, 0 and so on; onShow resets the count, so each showing opens with the
    // first slogan.
    const std::size_t turn = deliveries_++ % kSlogans.size();
    deliverySeconds_ = 0;
    bat_.setPicture(Picture::art(kBats[turn]));
    // Hiding the text also re-arms the strike, because onFrame takes a visible text to mean that
    // the ball has been hit.
    six_.hide();
    slogan_.setText(kSlogans[turn]);
    tweens::popIn(slogan_);
}

void HouseAd::strike() {
    sparks_.play();
    six_.show();
    tweens::popIn(six_);
}

void HouseAd::onFrame() {
    deliverySeconds_ += frameTime().realDelta;
    // The restart must come before sinceStrike is worked out. With the old time, the strike would
    // fire at once in the new delivery.
    if (deliverySeconds_ > kDeliverySeconds) beginDelivery();
    const float sinceStrike = deliverySeconds_ - kStrikeAt;
    if (sinceStrike >= 0 && !six_.isActive()) strike();

    // Both paths meet at kContact when sinceStrike is 0. At the start it is -0.6, which puts the
    // ball at kBowledFrom, (900, 20); 0.1 seconds after the strike the ball is at (-142, 0).
    const Vec2 velocity = sinceStrike < 0 ? (kContact - kBowledFrom) / kStrikeAt : kHitVelocity;
    ball_.setPosition(kContact + velocity * sinceStrike);
    ball_.setRotation(720 * sinceStrike);
    // The swing is centred on the strike: it starts 0.15 seconds before at 75 degrees, passes -20
    // at contact and ends 0.15 seconds after at -115.
    const float swing = std::clamp(0.5f + sinceStrike / kSwingSeconds, 0.f, 1.f);
    bat_.setRotation(kBackliftDegrees + (kFollowThroughDegrees - kBackliftDegrees) * swing);
}

}  // namespace tallowby
