/*
 * Holds the match record's lookups and its conversion to and from the JSON kept in the store.
 * Writing and reading use the same keys, and reading demands each of them, so a field added to one
 * side must be added to the other, and records already stored will lack it.
 */
#include "server/matches/match_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace tallowby::server {
namespace {

Json toJson(const MatchSide& side) {
    Json json{{"user", side.user},
              {"batsFirst", side.batsFirst},
              {"ready", side.ready},
              {"balls", side.balls},
              {"lastPacket", side.lastPacket},
              {"lastHeard", side.lastHeard},
              {"awayOrder", side.awayOrder},
              {"left", side.left},
              {"quit", side.quit},
              {"claimed", side.claimed},
              {"wantsRematch", side.wantsRematch}};
    // Null stands for a side that is there, since 0 would read as a time.
    json["awaySince"] = side.awaySince ? Json(*side.awaySince) : Json(nullptr);
    return json;
}

MatchSide sideOf(const Json& json) {
    MatchSide side{.user = json.at("user").get<UserId>(),
                   .batsFirst = json.at("batsFirst").get<bool>(),
                   .ready = json.at("ready").get<bool>(),
                   .balls = json.at("balls").get<std::vector<std::string>>(),
                   .lastPacket = json.at("lastPacket").get<int>(),
                   .lastHeard = json.at("lastHeard").get<double>(),
                   .awayOrder = json.at("awayOrder").get<std::int64_t>(),
                   .left = json.at("left").get<bool>(),
                   .quit = json.at("quit").get<bool>(),
                   .claimed = json.at("claimed").get<bool>(),
                   .wantsRematch = json.at("wantsRematch").get<bool>()};
    // The key must be present even when its value is null; at() throws if it is missing.
    if (!json.at("awaySince").is_null()) side.awaySince = json.at("awaySince").get<double>();
    return side;
}

}  // namespace

MatchSide* MatchRecord::sideOf(UserId user) {
    // The pointer leads into this record, so it is good only as long as the record stays in place.
    const auto found = std::ranges::find(sides, user, &MatchSide::user);
    return found == sides.end() ? nullptr : &*found;
}

const MatchSide* MatchRecord::sideOf(UserId user) const {
    // Borrows the other overload, which searches without changing anything, and hands its result
    // back as const.
    return const_cast<MatchRecord&>(*this).sideOf(user);
}

const MatchSide& MatchRecord::opponentOf(const MatchSide& side) const {
    // Goes by address, not by user: a copy of either side would get sides[0] back.
    return &side == &sides[0] ? sides[1] : sides[0];
}

bool MatchRecord::isDecided() const {
    // Both sides must have faced their full number; one that has finished still waits for the
    // other.
    return std::ranges::all_of(
        sides, [&](const MatchSide& side) { return static_cast<int>(side.balls.size()) >= ballsPerSide; });
}

int ballsPerSideOfLobby(int lobby) {
    constexpr int kBallsInOver = 6;
    // As the game packages them for good; a test holds the two tables together.
    constexpr std::array kOversOfLobby{1, 2, 2, 3, 4, 5};
    const auto last = static_cast<int>(kOversOfLobby.size()) - 1;
    // Out-of-range lobbies are clamped before indexing: lobby 3 gives 3 overs and 18 balls, -1
    // counts as lobby 0 with 6 balls, and 9 counts as lobby 5 with 30.
    return kOversOfLobby[static_cast<std::size_t>(std::clamp(lobby, 0, last))] * kBallsInOver;
}

std::string matchIdOf(const std::string& room, int number) {
    return fmt::format("{}/{}", room, number);
}

Json toJson(const MatchRecord& record) {
    // The verdict is stored as its number, so reordering the enumerators would change the meaning
    // of records already written.
    return {{"id", record.id},
            {"room", record.room},
            {"number", record.number},
            {"lobby", record.lobby},
            {"ballsPerSide", record.ballsPerSide},
            {"sides", {toJson(record.sides[0]), toJson(record.sides[1])}},
            {"verdict", static_cast<int>(record.verdict)},
            {"turnSince", record.turnSince},
            {"followed", record.followed}};
}

MatchRecord matchRecordOf(const Json& json) {
    const int verdict = json.at("verdict").get<int>();
    // Checked before the cast below, so that no stored number outside the enumerators gets into
    // the switches on Verdict.
    if (verdict < 0 || verdict > static_cast<int>(Verdict::BallsDecide))
        throw std::runtime_error("no verdict");
    const Json& sides = json.at("sides");
    // The order of the two sides must survive the round trip, because FirstSideWon means sides[0],
    // whoever batted first.
    return {.id = json.at("id").get<std::string>(),
            .room = json.at("room").get<std::string>(),
            .number = json.at("number").get<int>(),
            .lobby = json.at("lobby").get<int>(),
            .ballsPerSide = json.at("ballsPerSide").get<int>(),
            .sides = {sideOf(sides.at(0)), sideOf(sides.at(1))},
            .verdict = static_cast<Verdict>(verdict),
            .turnSince = json.at("turnSince").get<double>(),
            .followed = json.at("followed").get<bool>()};
}

}  // namespace tallowby::server
