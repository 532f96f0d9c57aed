#pragma once

#include "support/game_test.h"

namespace tallowby {

/// All that a player owns and a kill must not touch.
struct Holdings {
    int coins = 0;
    int diamonds = 0;
    int energy = 0;
    int level = 0;
    int xp = 0;
    int bags = 0;
    int gamesWon = 0;
    /// In the career totals of both modes.
    int runs = 0;
    std::string catalogue{};

    static Holdings of(HeadlessGame& game);

    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held);
};

/// A stretch of play in which something is paid or charged.
struct KillableFlow {
    /// Brings a new player to where it begins.
    std::function<HeadlessGame&()> arrange;
    /// Plays it by ordinary taps and waits; the kill comes in the middle of one.
    std::function<void(HeadlessGame&)> play;
    /// Does, from the main panel, what a kill has left undone.
    std::function<void(HeadlessGame&)> catchUp = [](HeadlessGame&) {};
    /// Expects, after both restarts, what else the flow must have left behind.
    std::function<void(HeadlessGame&)> check = [](HeadlessGame&) {};
};

/// Plays the flow once to its end, then again for each point at which to kill it, and expects the
/// same holdings after every restart. It gives those, for the test to say what they should be.
///
/// Each point is tried as a bare kill, as one that follows a pause, and as one whose last frame the
/// server never heard of. The points are the frames that changed the disk, since a kill leaves
/// nothing else behind; the long run adds every frame in which the game logged anything, and the
/// one after it, and leaves out only the frames in which nothing happened.
Holdings sweepKills(const KillableFlow& flow);

/// Plays the flow once to its end, then again for each frame that changed the disk: killed between
/// each two steps of that frame's commit; with the disk full from that frame on, and killed while it
/// is; and with the disk full from there for a while, after which the flow plays on. After both
/// restarts each player must own what the undisturbed one does, and the backend what his device holds.
Holdings sweepCommitKills(const KillableFlow& flow);

/// Kills the flow at the same points and in the same ways, and hands each killed game to
/// `aftermath`, for what a test must see beyond a restart: another device at work meanwhile, say.
/// The flow's catch-up and check are not used.
void forEachKill(const KillableFlow& flow, const std::function<void(HeadlessGame& killed)>& aftermath);

}  // namespace tallowby
