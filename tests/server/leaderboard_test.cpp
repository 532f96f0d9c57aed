/*
 * Tests the leaderboards through the one call that both books a value and returns the board. A
 * report of 0 therefore serves as a read: it adds nothing, yet brings back the top rows and the
 * player's own. The boards differ in how they count, with today's boards adding up reports and the
 * global one taking the reported total. The day is moved through the fixture's clock.
 */
#include "server/fixture.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

constexpr int kChallengeGlobal = 1;
constexpr int kChallengeToday = 10;
constexpr int kMultiplayerToday = 11;

class Leaderboards : public ServerTest {
protected:
    Json report(int board, int user, int value, const std::string& name = "Guest",
                const std::string& reportId = "") const {
        Json body{{"leaderboardId", board}, {"userId", user}, {"value", value}, {"saveOrdering", "add"},
                  {"ordering", "asce"},     {"top", 20},      {"higher", 1},    {"lower", 1},
                  {"playerName", name}};
        // Left out when empty, so that plain reports with equal values all count.
        if (!reportId.empty()) body["reportId"] = reportId;
        return call("leaderboard/UpdateAndGetLeaderboard", body);
    }

    static std::vector<int> usersOf(const Json& reply) {
        std::vector<int> users;
        for (const Json& row : reply.at("top")) users.push_back(row.at("userId"));
        return users;
    }
};

TEST_F(Leaderboards, TheBestComeFirstAndAPlayerBelowTheTopKnowsTheirRank) {
    for (int user = 1; user <= 25; ++user)
        report(kChallengeToday, user, user * 10, "P" + std::to_string(user));
    // Players 1 to 25 hold 10 to 250, so player 2 stands at 26 - 2 = 24. The report of 0 keeps the
    // 20 points but takes the new name.
    Json reply = report(kChallengeToday, 2, 0, "Renamed");
    EXPECT_EQ(reply["mine"], (Json{{"rank", 24},
                                   {"playerName", "Renamed"},
                                   {"value", 20},
                                   {"userId", 2},
                                   {"playerimagevalue", 0},
                                   {"fb_id", ""}}));
    ASSERT_EQ(reply["top"].size(), 20u);
    EXPECT_EQ(reply["top"][0], (Json{{"rank", 1},
                                     {"playerName", "P25"},
                                     {"value", 250},
                                     {"userId", 25},
                                     {"playerimagevalue", 0},
                                     {"fb_id", ""}}));
    EXPECT_EQ(reply["top"][19]["rank"], 20);
}

TEST_F(Leaderboards, ARowCarriesThePlayersPicture) {
    const int avatar = newPlayer({{"playerimagevalue", 5}});
    const int social = newPlayer({{"playerimagevalue", -1}, {"fb_id", "social-7"}});
    report(kChallengeToday, avatar, 20);
    const Json reply = report(kChallengeToday, social, 10);
    EXPECT_EQ(reply["top"][0]["playerimagevalue"], 5);
    EXPECT_EQ(reply["top"][0]["fb_id"], "");
    EXPECT_EQ(reply["mine"]["playerimagevalue"], -1);
    EXPECT_EQ(reply["mine"]["fb_id"], "social-7");
    // The player's own row is the same whether it is read from the top or from `mine`.
    EXPECT_EQ(reply["top"][1], reply["mine"]);
}

TEST_F(Leaderboards, ATieGoesToWhoeverGotThereFirstAndTheDeletedDropOut) {
    report(kMultiplayerToday, 1, 1);
    report(kMultiplayerToday, 2, 2);
    // Both now hold 2, and player 2 got there first.
    EXPECT_EQ(report(kMultiplayerToday, 1, 1)["mine"]["rank"], 2);
    // A report of 0 by the leader does not count as reaching the score anew, which would put
    // player 1 ahead.
    EXPECT_THAT(usersOf(report(kMultiplayerToday, 2, 0)), ElementsAre(2, 1));
    call("profile/DeleteProfile", {{"userId", 2}});
    EXPECT_THAT(usersOf(report(kMultiplayerToday, 1, 0)), ElementsAre(1));
}

TEST_F(Leaderboards, ANamedReportIsBookedOnceHoweverOftenItArrives) {
    for (int time = 0; time < 3; ++time) report(kChallengeToday, 1, 40, "Guest", "device-1");
    // The three reports named device-1 gave 40 once, and a new name adds its 25.
    EXPECT_EQ(report(kChallengeToday, 1, 25, "Guest", "device-2")["mine"]["value"], 65);
    // Report names are kept apart by player, so the same name from player 2 still counts.
    EXPECT_EQ(report(kChallengeToday, 2, 40, "Guest", "device-1")["mine"]["value"], 40) << "another's";
}

TEST_F(Leaderboards, OnlyPlayersWhoScoredAreListed) {
    const Json nobody{{"rank", 0},   {"playerName", "Guest"}, {"value", 0},
                      {"userId", 1}, {"playerimagevalue", 0}, {"fb_id", ""}};
    for (const int board : {kChallengeToday, kMultiplayerToday, kChallengeGlobal}) {
        const Json reply = report(board, 1, 0);
        // Rank 0 stands for a player who is not on the board.
        EXPECT_EQ(reply["mine"], nobody) << board;
        EXPECT_THAT(usersOf(reply), testing::IsEmpty()) << board;
    }
    report(kChallengeToday, 2, 30);
    EXPECT_THAT(usersOf(report(kChallengeToday, 1, 0)), ElementsAre(2));
    EXPECT_EQ(report(kChallengeToday, 1, 0)["mine"]["rank"], 0);

    // Once on the board, a lost game keeps him there.
    report(kChallengeToday, 1, 10);
    EXPECT_EQ(report(kChallengeToday, 1, 0)["mine"]["rank"], 2);
}

TEST_F(Leaderboards, TodayAddsUpUntilMidnightUtcWhileAllTimeHoldsTheTotal) {
    constexpr std::int64_t kMidnight = 20'000LL * 24 * 60 * 60 * 1000;
    // Five hours ahead of UTC, the local day is already 20,001, so a board that went by local time
    // would not reset at the midnight below.
    clock.setZoneOffsetMillis(5 * 60 * 60 * 1000);
    clock.setUtcMillis(kMidnight - 1);
    for (const int board : {kChallengeToday, kChallengeGlobal}) report(board, 1, 30);
    EXPECT_EQ(report(kChallengeToday, 1, 40)["mine"]["value"], 70);
    // 70 + INT32_MAX does not fit in 32 bits, and the sum stops at the largest value instead of
    // wrapping round to a negative one.
    EXPECT_EQ(report(kChallengeToday, 1, INT32_MAX)["mine"]["value"], INT32_MAX);
    // The global board held 30 and was sent 70. It shows 70, not 100, because the value sent there
    // is already the total.
    EXPECT_EQ(report(kChallengeGlobal, 1, 70)["mine"]["value"], 70);
    EXPECT_EQ(report(kMultiplayerToday, 1, 0)["mine"]["value"], 0);

    clock.setUtcMillis(kMidnight);
    // The very first millisecond of the new day starts an empty board, while the global one keeps
    // player 1 with 70 ahead of player 2 with 5.
    EXPECT_THAT(usersOf(report(kChallengeToday, 2, 5)), ElementsAre(2));
    EXPECT_THAT(usersOf(report(kChallengeGlobal, 2, 5)), ElementsAre(1, 2));
}

}  // namespace
}  // namespace tallowby
