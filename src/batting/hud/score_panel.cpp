/*
 * Draws one side's tally: a score tile, the overs and a row of discs for the balls of the over.
 * showTally() refreshes the two texts from an Innings, while the strip is driven separately
 * through mark() and ResetBallImages(), so a caller has to keep the two in step.
 */
#include "batting/hud/score_panel.h"

#include "batting/field/run_colors.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr float kDisc = BallStrip::kSize.y;
constexpr BoxStyle kEmptyDisc{
    .top = rgb(0x07103a), .radius = kDisc / 2, .border = 2, .borderColor = rgb(0x2f4fb4)};
constexpr float kColumnX = 76;

// A wicket wins over runs scored off the same ball. Scores below 4 share the colour of 0, so a 1
// and a 3 look alike.
Color colorOf(const Outcome& outcome) {
    if (outcome.wickets > 0) return theme::kRed;
    return colorOfRuns(outcome.score >= 4 ? outcome.score : 0);
}

Text& addScoreTile(Node& panel, const std::string& name, Color accent) {
    BoxStyle tile = tileOf(accent, 15);
    tile.gloss = 0.2f;
    return panel
        .add<Panel>({.at = {6, 0}, .size = {146, 76}, .anchor = anchor::kLeft, .pivot = anchor::kLeft}, tile)
        .add<Text>({.name = name, .size = {134, 64}}, "", theme::kTitle.sized(50));
}

}  // namespace

BallStrip::BallStrip(const Place& place) : Node(place) {
    // The end discs touch the edges whatever the number of balls: 246 - 38 leaves 208 between
    // their centres, which puts them at -104 and 104.
    constexpr float kPitch = (kSize.x - kDisc) / (kBallsInOver - 1);
    for (int slot = 0; slot < kBallsInOver; ++slot) {
        const float x = (static_cast<float>(slot) - (kBallsInOver - 1) / 2.f) * kPitch;
        discs_[slot] = &add<Panel>({.at = {x, 0}, .size = {kDisc, kDisc}}, kEmptyDisc);
        tokens_[slot] = &discs_[slot]->add<Text>(
            {.name = place.name + ":" + std::to_string(slot), .size = {34, 34}}, "", theme::kLabel.sized(21));
    }
}

void BallStrip::mark(int slot, const Outcome& outcome) {
    // at() throws on a slot outside the strip, before the unchecked accesses below are reached.
    discs_.at(slot)->setStyle(tileOf(colorOf(outcome), kDisc / 2));
    tokens_[slot]->setText(outcome.typeBall);
    tweens::popIn(*discs_[slot]);
}

void BallStrip::ResetBallImages() {
    for (Panel* disc : discs_) disc->setStyle(kEmptyDisc);
    for (Text* token : tokens_) token->setText("");
}

ScorePanel::ScorePanel(const Place& place, const ScorePanelNames& names, Color accent)
    : Panel(place, kHudPlate),
      scoreText(addScoreTile(*this, names.score, accent)),
      overText(add<Text>({.name = names.over, .at = {kColumnX, -22}, .size = {BallStrip::kSize.x, 30}}, "")),
      ballImage(add<BallStrip>({.name = names.strip, .at = {kColumnX, 16}, .size = BallStrip::kSize})) {}

void ScorePanel::showTally(const Innings& innings) {
    overText.setText("Over : " + oversText(innings.ballsBooked()));
    const std::string score =
        std::to_string(innings.GAME_SCORE()) + "/" + std::to_string(innings.WICKETS_FALLEN());
    // Compared before the text is replaced. A ball that leaves the score as it was shakes nothing,
    // and neither does a fresh innings that goes back to 0/0.
    if (innings.ballsBooked() > 0 && score != scoreText.text()) tweens::shakeScale(scoreText, 0.45, 0.3f, 5);
    scoreText.setText(score);
}

}  // namespace tallowby
