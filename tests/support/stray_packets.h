#pragma once

#include <array>
#include <string_view>

#include "harness/headless_game.h"

namespace tallowby {

/// What a peer, or a modified game, may slip into the other side's stream.
enum class Stray {
    /// Resend requests: the number the receiver's own count gives each its meaning.
    ResendFromZero,
    ResendTheLast,
    ResendBeyondTheLast,
    ResendNegative,
    ResendHuge,
    /// Every number from before the first to beyond the last, again and again.
    ResendFlood,
    /// Under the sender's next number, as a modified game could.
    ReadyAgain,
    ReadyAgainAndAgain,
    /// While the receiver bats, and awaits no ball of the sender's.
    BallOutOfTurn,
};
inline constexpr std::array kStrays{
    Stray::ResendFromZero, Stray::ResendTheLast,      Stray::ResendBeyondTheLast,
    Stray::ResendNegative, Stray::ResendHuge,         Stray::ResendFlood,
    Stray::ReadyAgain,     Stray::ReadyAgainAndAgain, Stray::BallOutOfTurn};

std::string_view nameOf(Stray stray);

/// Sends it through the sender's relay connection, all in one frame, and lets it arrive.
void slipIn(Stray stray, HeadlessGame& sender, HeadlessGame& receiver);

}  // namespace tallowby
