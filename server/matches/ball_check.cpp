/*
 * Decides whether a ball packet could be replayed by the game. It reads every field the game
 * needs, then checks the ranges; an exception while reading means no.
 */
#include "server/matches/ball_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/json_reader.h"

namespace tallowby::server {
namespace {

// The game's limits of a ball that could have been bowled and struck.
constexpr int kBallTypes = 5;
constexpr int kWeakestX = 700;
constexpr int kStrongestX = 1500;
constexpr int kWeakestY = -200;
constexpr int kStrongestY = 1000;
// Compared as a float: a packet's -6.1 narrows to this same value and passes, while as a double it
// would lie just below and fail.
constexpr float kLastStrikeX = -6.1f;
constexpr float kFullTurn = 360;

/// As the game reads a float: any number a float holds.
float floatOf(const JsonReader& value) {
    const double number = value.number();
    if (std::abs(number) > std::numeric_limits<float>::max()) throw std::runtime_error("too large");
    return static_cast<float>(number);
}

}  // namespace

bool isReplayableBall(std::string_view packet) {
    try {
        const JsonReader json = JsonReader::parse(packet);
        const int type = json["ballNumber"].integer();
        const int forceX = json["ballHitForceX"].integer();
        const int forceY = json["ballHitForceY"].integer();
        // Read for its type alone: the value is dropped, but a throw here turns the packet down.
        json["ballHitType"].text();
        const float strikeX = floatOf(json["ballPosX"]);
        const bool hit = json["ballHit"].flag();
        json["playerCatch"].flag();
        floatOf(json["rotationHandZ"]);
        json["isBallBouns"].flag();
        const JsonReader angles = json["handRotationZ"];
        // The angles are keyed by their index as text, so three of them must be "0", "1" and "2".
        // A gap in the numbering fails.
        for (std::size_t step = 0; step < angles.size(); ++step) {
            if (std::abs(floatOf(angles[std::to_string(step)])) > kFullTurn) return false;
        }
        if (type < 1 || type > kBallTypes || !std::isfinite(strikeX)) return false;
        // A missed ball has no strike to check, so its forces may be anything that reads as an
        // integer.
        if (!hit) return true;
        return strikeX >= kLastStrikeX && forceX >= kWeakestX && forceX <= kStrongestX &&
               forceY >= kWeakestY && forceY <= kStrongestY;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tallowby::server
