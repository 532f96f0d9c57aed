#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/user_id.h"

namespace tallowby::server {

/// What the relay has seen of one player in one match, in the order it saw it.
struct MatchSide {
    UserId user = 0;
    bool batsFirst = false;
    /// The side's ready packet reached the relay: it is in the match, and has paid.
    bool ready = false;
    /// The ball packets booked, in turn, as the device sent them.
    std::vector<std::string> balls{};
    /// The number of the last packet taken from this side's stream; -1 before its packet 0.
    int lastPacket = -1;
    /// When the relay last heard from it, in seconds of its clock.
    double lastHeard = 0;
    /// Since when it has been away: its socket closed, it paused its game, or the relay went down.
    std::optional<double> awaySince{};
    /// The relay's order of events, which tells apart two sides that went in the same second.
    std::int64_t awayOrder = 0;
    /// It left its room for good, and will not come back.
    bool left = false;
    /// It quit the match.
    bool quit = false;
    /// It claimed the win, and the opponent was away then.
    bool claimed = false;
    /// Its latest rematch packet asked for one.
    bool wantsRematch = false;
};

/// How a match ended, as its referee decides it.
enum class Verdict {
    Open,
    /// Nobody won: both fees come back.
    Void,
    FirstSideWon,
    SecondSideWon,
    /// Every ball is booked: the runs decide, and each device replays the balls to know them.
    BallsDecide,
};

/// One match of a room, as the relay keeps it in its store.
struct MatchRecord {
    /// The room's name and the match's number in it.
    std::string id;
    std::string room;
    int number = 0;
    int lobby = 0;
    int ballsPerSide = 0;
    std::array<MatchSide, 2> sides{};
    Verdict verdict = Verdict::Open;
    /// Since when the side to bat has owed its next ball, or both their ready packets.
    double turnSince = 0;
    /// A rematch of this one has begun.
    bool followed = false;

    MatchSide* sideOf(UserId user);
    const MatchSide* sideOf(UserId user) const;
    const MatchSide& opponentOf(const MatchSide& side) const;
    bool isDecided() const;
    bool isOver() const { return verdict != Verdict::Open; }
};

/// Each lobby's balls a side; an unknown lobby counts as the nearest.
int ballsPerSideOfLobby(int lobby);
std::string matchIdOf(const std::string& room, int number);

Json toJson(const MatchRecord& record);
/// Throws on a record that does not read as one.
MatchRecord matchRecordOf(const Json& json);

}  // namespace tallowby::server
