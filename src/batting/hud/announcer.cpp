/*
 * Shows the messages of a match over the field: the countdown, banners, the score board and the
 * timing labels. The nodes are built once and hidden, and the methods switch them on and off.
 * Banners, board and labels each have their own timer handle, so hiding one kind leaves the others
 * alone. Call ShowTimingStatus after the banner or board it goes with, because it picks its height
 * from what is showing at that moment.
 */
#include "batting/hud/announcer.h"

#include "batting/field/run_colors.h"
#include "batting/hud/banner_view.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr double kShowSeconds = 2;
constexpr float kBannerY = 1.55f;
constexpr float kBoardY = 1.25f;
/// The timing label tucks in under whatever else is showing.
constexpr float kLabelUnderBannerY = -0.36f;
constexpr float kLabelAloneY = -1.2f;

ParticleStyle confetti() {
    return {.picture = Picture::art("effects/confetti"),
            .colors = {theme::kGold, theme::kGreen, theme::kRed, theme::kSky, theme::kPurple, kWhite},
            .size = 24,
            .spin = 420};
}

Node* addBanner(Node& parent, std::string name, const BannerLook& look) {
    return &parent.add<BannerView>(
        {.name = std::move(name), .at = WorldSpace::toLocal({0, kBannerY}), .hidden = true}, look);
}

Node& addTimingLabel(Node& parent, std::string name, std::string text, Color color) {
    auto& label =
        parent.add<Panel>({.name = std::move(name), .size = {250, 56}, .hidden = true}, tileOf(color, 28));
    label.add<Image>({.at = {30, 0}, .size = {44, 44}, .anchor = anchor::kLeft}, "icons/clock");
    // Shifted 20 to the right to leave room for the clock.
    label.add<Text>({.at = {20, 0}, .size = {180, 44}}, std::move(text), theme::kHeading.sized(28));
    return label;
}

}  // namespace

// A steady fall from a strip as wide as the stadium picture. At 46 pieces a second, each living 4
// seconds, about 184 are in the air once it has settled.
Particles& addConfettiRain(Node& parent, std::string name) {
    ParticleStyle style = confetti();
    style.rate = 46;
    style.lifeSeconds = 4;
    style.speed = 260;
    style.direction = 90;
    style.spread = 50;
    style.gravity = 40;
    return parent.add<Particles>({.name = std::move(name), .at = {0, -440}, .size = {1680, 120}}, style);
}

// One burst of 70 pieces at a place of the caller's choice. The strong gravity pulls them down
// within their 1.7 seconds.
Particles& addConfettiBlast(Node& parent, const Place& place) {
    ParticleStyle style = confetti();
    style.burst = 70;
    style.lifeSeconds = 1.7f;
    style.speed = 820;
    style.gravity = 760;
    return parent.add<Particles>(place, style);
}

// The order of banners_ must follow the Banner enum, whose values count from one after None. A new
// banner needs its place in both.
Announcer::Announcer(const Place& place, double timingSeconds)
    : WorldSpace(place),
      cross100RunsPS(addConfettiRain(*this, "cross100RunsPS")),
      tapToplay(add<Text>({.name = "tapToplay", .at = {0, -40}, .size = {700, 240}, .hidden = true}, "",
                          theme::kDisplay.sized(180))),
      banners_{addBanner(*this, "SixAnim", {"SIX!", colorOfRuns(6), true}),
               addBanner(*this, "FourAnim", {"FOUR!", colorOfRuns(4), true}),
               addBanner(*this, "WicketAnim", {"CAUGHT!", theme::kRed, false}),
               addBanner(*this, "BowledAnim", {"BOWLED!", theme::kRed, false})},
      ScoreBoard(add<DigitBoard>({.name = "ScoreBoard", .at = toLocal({0, kBoardY}), .hidden = true})),
      RunsText(add<Text>({.name = "RunsText", .at = toLocal({0, kBoardY}) + Vec2{0, 58}, .hidden = true},
                         "RUNS", theme::kNumber.sized(28))),
      earlyObj(addTimingLabel(*this, "earlyObj", "TOO EARLY", theme::kAmber)),
      lateObj(addTimingLabel(*this, "lateObj", "TOO LATE", colorOfRuns(2))),
      timingSeconds_(timingSeconds) {}

// Sets no timer, so the last text stays up until tapToplay is hidden from outside.
void Announcer::showCount(int count) {
    tapToplay.setText(count == 0 ? "GO..." : std::to_string(count));
    tapToplay.show();
    tweens::popIn(tapToplay);
}

void Announcer::PlayScoreBoardAnim(Banner banner) {
    if (banner == Banner::None) return;
    // Hides whichever banner is still up, so two cannot overlap at the same spot.
    DisableSixFour();
    banners_[static_cast<int>(banner) - 1]->show();
    // The one handle carries the newest timer, so that an earlier banner's timer does not cut this
    // one short.
    hidingBanner_.replace(after(kShowSeconds, [this] { DisableSixFour(); }));
}

void Announcer::DisableSixFour() {
    for (Node* banner : banners_) banner->hide();
}

void Announcer::flashScore(int score) {
    // Has to come before the timer is stored, because it cancels whatever hidingBoard_ holds.
    SetRunsOnScoreBoard(score);
    hidingBoard_ = after(kShowSeconds, [this] { DisableScoreBoard(); });
}

// Shows the score until DisableScoreBoard is called. If flashScore ran a second ago, its timer is
// cancelled here and the board does not vanish a second later.
void Announcer::SetRunsOnScoreBoard(int score) {
    hidingBoard_.cancel();
    ScoreBoard.setScore(score);
    for (Node* part : std::array<Node*, 2>{&ScoreBoard, &RunsText}) {
        part->show();
        tweens::popIn(*part);
    }
}

void Announcer::DisableScoreBoard() {
    ScoreBoard.hide();
    RunsText.hide();
}

bool Announcer::isBusy() const {
    // RunsText stands for the whole board, since the two are shown and hidden together.
    return RunsText.isActive() || std::ranges::any_of(banners_, &Node::isActive);
}

void Announcer::ShowTimingStatus(Timing timing) {
    if (timing == Timing::None) return;
    Node& label = timing == Timing::Early ? earlyObj : lateObj;
    // The height is fixed when the label appears: -0.36 beneath a banner or the board, -1.2 when
    // it is alone. It does not move if the banner goes first.
    label.setPosition(toLocal({0, isBusy() ? kLabelUnderBannerY : kLabelAloneY}));
    label.show();
    tweens::popIn(label);
    // How long a label stays is set by whoever builds the announcer, unlike the fixed two seconds
    // of banners and score.
    hidingTiming_.replace(after(timingSeconds_, [this] { DisableTimingStatus(); }));
}

void Announcer::DisableTimingStatus() {
    earlyObj.hide();
    lateObj.hide();
}

}  // namespace tallowby
