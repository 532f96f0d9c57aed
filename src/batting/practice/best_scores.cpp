/*
 * Keeps one best score for each listed innings length in the device preferences, under a key made
 * from the number of overs.
 */
#include "batting/practice/best_scores.h"

#include "batting/rules/innings.h"
#include "engine/app.h"

namespace tallowby {
namespace {

constexpr int kLengths[] = {6, 12, 18, 24, 30, 60};

std::string keyOf(int totalBalls) {
    return "bestScore" + std::to_string(totalBalls / kBallsInOver);
}

}  // namespace

std::optional<int> bestScore(int totalBalls) {
    if (std::ranges::count(kLengths, totalBalls) == 0) return std::nullopt;
    return prefs().getInt(keyOf(totalBalls));
}

void offerBestScore(int totalBalls, int score) {
    const std::optional<int> best = bestScore(totalBalls);
    // An unlisted length has no best, so nothing is stored for it; an equal score is not
    // rewritten.
    if (best && *best < score) prefs().setInt(keyOf(totalBalls), score);
}

}  // namespace tallowby
