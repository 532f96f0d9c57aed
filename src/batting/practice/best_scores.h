#pragma once

#include <optional>

namespace tallowby {

/// The best practice score on this device for an innings of that many balls. Only the lengths
/// that the menu offers have one.
std::optional<int> bestScore(int totalBalls);

/// Keeps the score if it is the best so far.
void offerBestScore(int totalBalls, int score);

}  // namespace tallowby
