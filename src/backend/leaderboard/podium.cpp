/*
 * Draws three fixed steps once and puts the winners on them anew at each fill. Portraits, names
 * and figures go under a node of their own, so a refill can throw them away without touching the
 * steps. One table of steps serves both halves, which keeps a winner aligned with the block below.
 */
#include "backend/leaderboard/podium.h"

#include <algorithm>
#include <array>

#include "backend/leaderboard/board_row_view.h"
#include "engine/tweens.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

struct Step {
    int rank;
    float x;
    float height;
    float portrait;
    Color color;
};

constexpr float kStepWidth = 140;
/// The winner's name stands above most of his neighbours.
constexpr float kWinnerNameWidth = 190;
constexpr std::array kSteps{Step{3, 144, 108, 88, rgb(0xe08a4c)}, Step{2, -144, 146, 88, rgb(0xc4d2ec)},
                            Step{1, 0, 196, 112, theme::kGold}};

// Offsets count from the middle of the parent's bottom edge, with upwards negative.
Place onFloor(Vec2 at, Vec2 size) {
    return {.at = at, .size = size, .anchor = anchor::kBottom, .pivot = anchor::kBottom};
}

void addStep(Node& podium, const Step& step) {
    auto& block = podium.add<Panel>(onFloor({step.x, 0}, {kStepWidth, step.height}),
                                    BoxStyle{.top = step.color,
                                             .bottom = blend(step.color, theme::kInk, 0.3f),
                                             .radius = 14,
                                             .border = 3,
                                             .borderColor = theme::kInk,
                                             .lip = 8,
                                             .lipColor = blend(step.color, theme::kInk, 0.55f),
                                             .gloss = 0.14f});
    // The digit grows with its step: 36 + 196 * 0.2 gives about 75 for the first, 36 + 108 * 0.2
    // about 58 for the third.
    block.add<Text>({.at = {0, 8}, .size = {kStepWidth, 80}}, std::to_string(step.rank),
                    theme::kTitle.sized(36 + step.height * 0.2f));
}

void addWinner(Node& winners, const Step& step, const BoardRow& row, BoardMode mode) {
    // -step.height sets the winner's foot on top of the step. The 64 beyond the portrait is the
    // room below it for the name and the figure.
    Node& winner = winners.add(onFloor({step.x, -step.height}, {kStepWidth, step.portrait + 64}));
    addPortrait(winner, onFloor({0, -64}, {step.portrait, step.portrait}), row);
    winner.add<Text>(onFloor({0, -32}, {step.rank == 1 ? kWinnerNameWidth : kStepWidth - 4, 28}), row.name,
                     theme::kLabel.sized(22).colored(row.isMine ? theme::kGold : kWhite));
    winner.add<Text>(onFloor({0, -6}, {kStepWidth - 4, 26}), figureText(row, mode),
                     theme::kLabel.sized(20).colored(theme::kPale));
    if (step.rank == 1) {
        winner.add<Image>({.at = {0, -34}, .size = {76, 76}, .anchor = anchor::kTop}, "icons/crown")
            .attach<Flourish>(Flourish::Sway, 5.f, 2.6f);
    }
    // The delay falls with the rank number: 0 for the third, 0.12 for the second and 0.24 for the
    // first, who appears last.
    tweens::popIn(winner, 0.12 * (static_cast<int>(kSteps.size()) - step.rank));
}

}  // namespace

Podium::Podium(const Place& place, BoardMode mode)
    : Node(place), mode_(mode), winners_(add({.stretch = stretch::kBoth, .layer = 1})) {
    addSunburst(*this, {.at = {0, -40}, .size = {400, 400}}, theme::kSky.withAlpha(0.4f), 40);
    for (const Step& step : kSteps) addStep(*this, step);
}

void Podium::fill(const BoardRows& rows) {
    winners_.destroyChildren();
    for (const Step& step : kSteps) {
        // Rows are matched by rank, not by position, so a short or unsorted board works too. Of
        // two rows with the same rank, the first is taken.
        const auto row = std::ranges::find(rows, step.rank, &BoardRow::rank);
        if (row != rows.end()) addWinner(winners_, step, *row, mode_);
    }
}

}  // namespace tallowby
