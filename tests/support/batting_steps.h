#pragma once

#include "batting/rules/challenge_table.h"
#include "batting/rules/hitting_windows.h"
#include "support/game_test.h"

/// Batting as a player does it, in any mode: watching the ball and the bars, and tapping the field.
namespace tallowby {

/// From the menu straight into a scene, with the setup that the menu would have written.
void enterPractice(HeadlessGame& game, int balls);
/// Stops at the target popup. It takes no energy.
void enterChallenge(HeadlessGame& game, const ChallengesList& target);

/// The modes that bat alone, each entered for an innings of so many balls, with its first ball to come.
struct SoloEntry {
    const char* name;
    void (*enter)(HeadlessGame& game, int balls);
};
extern const SoloEntry kSoloEntries[2];
/// The Six and Three windows send some balls along the glove's sweep, the Two window none, so an
/// innings tapped in turn by these has its catches.
inline constexpr HitType kTapsWithCatches[] = {HitType::Six, HitType::Three, HitType::Six, HitType::Two,
                                               HitType::Three};

/// Waits until a bowled ball is on its way and has not reached the windows.
void awaitBall(HeadlessGame& game);
/// The stretch that the window's bar covers on screen.
HittingWindow barOf(HeadlessGame& game, HitType window);
void tapField(HeadlessGame& game);
/// Taps the next ball inside that window, and returns at once.
void tapInWindow(HeadlessGame& game, HitType window);
/// The over count, in any mode: a match names the player's own panel apart from the opponent's.
std::string overOf(HeadlessGame& game);
/// Waits until the over count changes, and gives the token that the strip then shows.
std::string awaitBooking(HeadlessGame& game);
/// The same, for a ball that may have been booked since the count read `before`.
std::string awaitBookingAfter(HeadlessGame& game, const std::string& before);

/// These play the next ball and give its token: "0" to "4", "6" or "W".
std::string batBall(HeadlessGame& game, HitType window);
std::string missBall(HeadlessGame& game, Timing timing);
std::string leaveBall(HeadlessGame& game);

/// Plays every ball in that window, or leaves it for Zero, until the node shows. Milestones are
/// acknowledged on the way.
void batUntil(HeadlessGame& game, std::string_view name, HitType window);

}  // namespace tallowby
