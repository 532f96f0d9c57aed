#pragma once

#include <string_view>

namespace tallowby::challenge_log {

void started();
void ball(int runs);
/// "Win" or "Lose" at the decision, "Win" or "Lost" with the panel, "Skip" on quitting.
void outcome(std::string_view word);
void resultShown(bool won);
/// What the player did with a result: "ad", "energy" or "home".
void choice(std::string_view word);

}  // namespace tallowby::challenge_log
