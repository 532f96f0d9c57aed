/*
 * Checks the leaderboards from both ends: how a reply becomes rows and what the menu and the
 * result screen show of them, and how a reported win or score ends up on the server's board. Some
 * tests hand the game a reply built by boardReply; others let accounts made by batsman report runs
 * to the test server and read what a second game shows. The booking tests report again before an
 * answer comes, stop the server or put a failing proxy in between, and then look at the total that
 * the server holds. Reports of one day add up there, so an expected value is the sum of what was
 * reported.
 */
#include "backend/backend_test.h"
#include "backend/leaderboard/board_reports.h"
#include "backend/leaderboard/board_row_view.h"
#include "backend/leaderboard/challenge_board_refresh.h"
#include "backend/leaderboard/leader_board_in_game.h"
#include "backend/standing_updates.h"
#include "platform/json_object.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "support/match_steps.h"
#include "support/refusing_proxy.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

constexpr Board kChallengeToday{BoardMode::Challenge, BoardPeriod::Today};

class Leaderboard : public BackendTest {
protected:
    /// A player who has reported that many runs today.
    HeadlessGame& batsman(const std::string& name, int runs) {
        HeadlessGame& game = player();
        game.run([&] {
            PlayerProfileManager::instance().setPlayerName(name);
            reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, runs);
        });
        // The report above only waits on the device; this request carries it and lets the answer
        // arrive, so another game that opens the board afterwards finds the runs there.
        send(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD);
        return game;
    }

    // Builds a reply with ranks 1 to topCount, where rank r has the value 100 - r. The player's
    // own entry has his real user id and the others have negative ones, so no rival can pass for
    // him. An ownRank outside 1 to topCount appears only under "mine": with 21 and 20, the top
    // holds twenty rivals and "mine" holds rank 21 with the value 79.
    static std::string boardReply(HeadlessGame& game, int ownRank, int topCount) {
        const auto entry = [&](int rank) {
            const bool own = rank == ownRank;
            return JsonObject()
                .add("rank", std::to_string(rank))
                .add("playerName", own ? "Me" : fmt::format("Rival {}", rank))
                .add("value", 100 - rank)
                .add("userId", own ? userIdOf(game) : -rank);
        };
        JsonArray top;
        for (int rank = 1; rank <= topCount; ++rank) top.add(entry(rank));
        return JsonObject().add("Result", "OK").add("mine", entry(ownRank)).add("top", top).text();
    }

    static Node& addResultBoard(HeadlessGame& game, BoardMode mode) {
        // The scope makes this game's app the one that app() gives below, since a test may have
        // several games running.
        const App::Scope scope(game.app());
        return app().scenes().scene().add<LeaderBoardInGame>({.size = LeaderBoardInGame::kSize, .layer = 100},
                                                             mode);
    }
};

// Invisible and blank characters and loose marks are skipped, and a cluster of several code
// points, such as a flag, a family or a conjunct with its vowel sign, is kept whole. A plain
// letter is raised to upper case. A name with nothing to draw gives "?".
TEST(BoardPortrait, ShowsTheFirstCharacterThatDrawsSomethingWhole) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"asha", "A"},
        {"\u200B\u200Dzed", "Z"},
        {"🇮🇳 Dev", "🇮🇳"},
        {"\u2800\u0301👍🏽", "👍🏽"},
        {"👨\u200D👩\u200D👧 home", "👨\u200D👩\u200D👧"},
        {"e\u0301lan", "e\u0301"},
        {"क्षितिज", "क्षि"},
        {"ا\u064B\u064C\u064D\u064E\u064F", "ا"},
        {"\u2800 \u0301", "?"},
        {"", "?"},
    };
    for (const auto& [name, initial] : cases) EXPECT_EQ(initialOf(name), initial) << name;
}

TEST_F(Leaderboard, TheOwnRowIsAmongTheTopOrReplacesItsLast) {
    // An ownPosition equal to rows means that no row is the player's own. Rank 21 behind a full
    // top of 20 takes the last place, index 19, while rank 0, or rank 9 behind a top of only 3,
    // adds no row. With an empty top, rank 40 is the single row.
    const struct {
        int ownRank, topCount, rows, ownPosition;
    } cases[] = {{20, 20, 20, 19}, {21, 20, 20, 19}, {2, 6, 6, 1}, {0, 3, 3, 3}, {9, 3, 3, 3}, {40, 0, 1, 0}};
    HeadlessGame& game = player();
    // The reference is taken once and read after each answer, so the board has to refill this same
    // object.
    const BoardRows& rows = game.run(leaderboards).rows(kChallengeToday);
    for (const auto& given : cases) {
        answer(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD, boardReply(game, given.ownRank, given.topCount));
        const auto own = std::ranges::find(rows, true, &BoardRow::isMine);
        ASSERT_EQ(std::ssize(rows), given.rows) << given.ownRank;
        ASSERT_EQ(own - rows.begin(), given.ownPosition) << given.ownRank;
        if (own == rows.end()) continue;
        EXPECT_EQ(*own, (BoardRow{given.ownRank, "Me", 100 - given.ownRank, true, 0, ""}));
    }

    // A reply that lacks a part leaves the board as it was.
    answer(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD, R"({"Result": "OK", "top": []})");
    EXPECT_EQ(rows.size(), 1u);
    answer(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD, R"({"Result": "OK", "mine": {"rank": 1}})");
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(Leaderboard, ARowsNameIsShownByTheRuleOfEveryName) {
    // The backend keeps whatever name a game once sent it, older games' among them.
    const struct {
        // The first stored name is written as two literals because a hex escape takes in every hex
        // digit after it, and would swallow the "Be" of the name. The fourth has 33 code points as
        // stored and 32 once its last letter and accent are composed, and is shown with that
        // letter whole.
        std::string stored, shown;
    } cases[] = {{"\x07"
                  "Bell\x1b",
                  "Bell"},
                 {"\u2800\u2800", "Guest"},
                 {"", "Guest"},
                 {std::string(31, 'x') + "e\u0301", std::string(31, 'x') + "\u00E9"},
                 {"\u202Eevil", "evil"}};
    HeadlessGame& game = player();
    const BoardRows& rows = game.run(leaderboards).rows(kChallengeToday);
    for (const auto& given : cases) {
        const JsonObject entry =
            JsonObject().add("rank", "1").add("playerName", given.stored).add("value", 9).add("userId", -1);
        // The same entry serves as the player's own and as the top's only one, so the front row is
        // the one under test.
        answer(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD,
               JsonObject().add("Result", "OK").add("mine", entry).add("top", JsonArray().add(entry)).text());
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().name, given.shown) << given.stored;
    }
}

TEST_F(Leaderboard, TheMenuShowsTodaysBoardsAfreshEachTime) {
    HeadlessGame& rival = batsman("Asha", 80);
    HeadlessGame& game = batsman("Ben", 57);
    game.tap("OpenLeaderBoardPanel");
    game.wait(1);
    EXPECT_FALSE(game.sees("loadingBar"));
    EXPECT_EQ(game.text("playerName:0"), "Asha");
    EXPECT_EQ(game.text("playerRank:1"), "2");
    EXPECT_EQ(game.text("playerRuns:1"), "Runs : 57");
    EXPECT_TRUE(game.sees("highlightImage:1") && !game.sees("highlightImage:0"));

    // Button 0 chooses the board of match wins, which stays empty because both accounts reported
    // only challenge runs.
    game.tap("Button_ChoosePanel:0");
    game.wait(1);
    EXPECT_TRUE(game.sees("emptyBoard")) << "nobody has won a match today";

    game.tap("GotoMainMenu");
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    // The server adds this to the 80 of before, so the board must show 85 when it is opened again;
    // 80 would mean that the old rows were kept.
    rival.run([] { reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 5); });
    send(rival, UPDATE_CHALLENGE_TODAY_LEADERBOARD);
    game.tap("OpenLeaderBoardPanel");
    game.wait(1);
    // The chosen panel's button is disabled, so this shows that the menu opens on the challenge
    // board again although the wins were looked at last.
    EXPECT_FALSE(game.node("Button_ChoosePanel:1").enabled);
    EXPECT_EQ(game.text("playerRuns:0"), "Runs : 85");
    EXPECT_EQ(game.text("playerRuns:1"), "Runs : 57");
}

TEST_F(Leaderboard, ANewcomerIsOnNoBoardUntilHeScores) {
    HeadlessGame& newcomer = player();
    newcomer.tap("OpenLeaderBoardPanel");
    newcomer.wait(1);
    EXPECT_TRUE(newcomer.sees("emptyBoard"));
    EXPECT_FALSE(newcomer.sees("playerName:0"));

    batsman("Asha", 80);
    // A report of 0 runs must not put its sender on the board, so only one row is expected below.
    batsman("Lost", 0);
    newcomer.tap("GotoMainMenu");
    newcomer.tap("OpenLeaderBoardPanel");
    newcomer.wait(1);
    EXPECT_EQ(newcomer.text("playerName:0"), "Asha");
    EXPECT_FALSE(newcomer.sees("playerName:1") || newcomer.sees("highlightImage:0"));
}

TEST_F(Leaderboard, EachRowShowsThePicturesOfItsPlayer) {
    HeadlessGame& guest = batsman("Asha", 80);
    guest.run([] { PlayerProfileManager::instance().setPlayerImageValue(3); });
    // The picture's number reaches the server with a profile update, not with the board report, so
    // it has to be sent separately before anyone looks at the board.
    send(guest, UPDATE_PROFILE_FBID);
    HeadlessGame& social = player();
    for (const char* button : {"OpenSettingPanel", "FBLogin"}) {
        social.tap(button);
        social.wait(0.5);
    }
    social.type("Bo Diaz");
    social.tap("SignInTestAccount");
    social.wait(1);
    // Fewer runs than the guest's 80, which fixes the order of the rows: the guest at 0, the
    // social account at 1.
    social.run([] { reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 60); });
    send(social, UPDATE_CHALLENGE_TODAY_LEADERBOARD);

    HeadlessGame& viewer = player();
    viewer.tap("OpenLeaderBoardPanel");
    viewer.wait(1);
    ASSERT_EQ(viewer.text("playerName:0"), "Asha");
    ASSERT_EQ(viewer.text("playerName:1"), "Bo Diaz");
    EXPECT_EQ(viewer.node("playerPicture:0").text, "avatars/3");
    // The social picture comes once downloaded, in place of the initial.
    EXPECT_EQ(viewer.node("playerPicture:1").text, "downloaded");
}

TEST_F(Leaderboard, TheMenuGoesOfflineWhenItsProbeFails) {
    HeadlessGame& game = player();
    stopServer();
    game.tap("OpenLeaderBoardPanel");
    game.waitFor("noNetworkPopup");
    // The board's own request is not even tried once the probe has failed.
    EXPECT_EQ(timesSent(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD), 0);
}

TEST_F(Leaderboard, AResultBoardFollowsItsOwnModeWhileShown) {
    HeadlessGame& game = player();
    Node& board = addResultBoard(game, BoardMode::Multiplayer);
    // Answers with a board of the given size and gives the screen a second to take it in.
    const auto fill = [&](HTTP_STATE state, int ownRank, int count) {
        answer(game, state, boardReply(game, ownRank, count));
        game.wait(1);
    };
    // The reply is for the other mode, so the board must go on waiting for its own.
    fill(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 1, 3);
    EXPECT_TRUE(game.sees("loadingTodayBar"));

    // Five rows fit without an arrow. The sixth brings one, and behind it row 5 has rank 6 and so
    // 100 - 6 = 94 wins.
    fill(UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, 1, 5);
    EXPECT_FALSE(game.sees("loadingTodayBar") || game.sees("todayLeaderBoardArrow:0"));
    fill(UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, 1, 6);
    game.tap("todayLeaderBoardArrow:1");
    game.wait(1);
    EXPECT_EQ(game.text("playerRuns:5"), "Wins : 94");
    // Rank 33 is beyond the twenty of the top, so it takes the last row, index 19.
    fill(UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, 33, 20);
    EXPECT_EQ(game.text("playerRank:19"), "33");
    // Rank 0 with an empty top leaves no row at all, and the message for an empty board replaces
    // the list.
    fill(UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, 0, 0);
    EXPECT_TRUE(game.sees("emptyBoard") && !game.sees("playerName:0"));

    game.tap("ActiveGlobalLeaderBoard");
    EXPECT_TRUE(game.sees("loadingGlobalBar"));
    fill(UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD, 1, 1);
    EXPECT_EQ(game.text("playerName:0"), "Me");

    // A reply that comes while the board is hidden must not fill it: shown again, it starts from
    // loading and waits for a fresh one.
    game.run([&] { board.hide(); });
    fill(UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, 1, 3);
    game.run([&] { board.show(); });
    EXPECT_TRUE(game.sees("loadingTodayBar") && !game.sees("playerName:0"));
}

TEST_F(Leaderboard, AChallengeAsksEveryTenSecondsUntilItsBoardComes) {
    HeadlessGame& game = player();
    addResultBoard(game, BoardMode::Challenge);
    // Made inside run, so that it is constructed as part of this game.
    const auto refresh = game.run([] { return std::make_unique<ChallengeBoardRefresh>(); });
    stopServer();
    game.run([&] { refresh->begin(); });
    // With no server, the requests go out at 0 and 10 seconds, which makes two.
    game.wait(15);
    EXPECT_EQ(timesSent(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD), 2);
    startServer();
    // The third request, at 20 seconds, is answered and ends the asking. Had it gone on, those at
    // 30 and 40 would have made the count five.
    game.wait(30);
    EXPECT_EQ(timesSent(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD), 3);

    // The win after a revive.
    game.run([&] {
        refresh->report(57);
        refresh->begin();
    });
    game.wait(1);
    EXPECT_EQ(game.text("playerRuns:0"), "Runs : 57");
}

/// What is won while a report is on its way to today's board goes in the next report, and a report
/// that an adoption left behind is not booked by the answer to the one before it.
TEST_F(Leaderboard, AWinMadeWhileAReportIsOnItsWayIsBookedToo) {
    const struct {
        const char* name;
        std::function<void()> meanwhile;
    } cases[] = {
        {"a second win", [] { reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 23); }},
        {"a win after the account was found anew",
         [] {
             dropStandingFor(Adoption::FoundAccount);
             reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 23);
         }},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        HeadlessGame& game = player();
        // All of this happens within one run call, so the answer to the 40 finds the 23 already
        // reported.
        game.run([&] {
            reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 40);
            addHttpRequest(UPDATE_CHALLENGE_TODAY_LEADERBOARD);
            given.meanwhile();
        });
        game.wait(2);
        // Nothing may be left waiting, since the 23 has to go out by itself after the first
        // answer.
        EXPECT_FALSE(game.run([] { return stands(UPDATE_CHALLENGE_TODAY_LEADERBOARD); }));
        const JsonReader board = JsonReader::parse(ask(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD));
        // 40 + 23. A total of 40 would mean that the first answer cleared the second win, and 103
        // that the first was booked twice.
        EXPECT_EQ(board["mine"]["value"].integer(), 63);
        game.kill();
    }
}

/// A board report that stands without a readable report is sent once, and then no more.
TEST_F(Leaderboard, AReportThatCannotBeReadIsNotSentForEver) {
    // A readable report has three parts between commas, and these lack one, leave the first empty,
    // or have a word or a negative number where a count belongs. The null case comes first because
    // the rounds share one game, and the test never takes a stored string out again.
    const char* reports[] = {nullptr, "x", ",5,0", "a-1,many,0", "a-1,-4,0", "a-1,4,-1"};
    HeadlessGame& game = player();
    for (const char* report : reports) {
        SCOPED_TRACE(report ? report : "no report");
        game.run([report] {
            if (report) prefs().setString("TodayBoardReport", report);
            raiseStanding(UPDATE_CHALLENGE_TODAY_LEADERBOARD);
        });
        // Each round counts only its own requests.
        game.log().clear();
        // An unrelated operation gives the standing report its chance to go along, and the minute
        // after it leaves time for any repeats to show.
        send(game, UPDATE_PROFILE_FTUE_COMPLETED);
        game.wait(60);
        EXPECT_LE(timesSent(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD), 1);
        EXPECT_FALSE(game.run([] { return stands(UPDATE_CHALLENGE_TODAY_LEADERBOARD); }));
    }
}

TEST_F(Leaderboard, AMatchResultCountsTheWinOnce) {
    HeadlessGame& winner = player();
    HeadlessGame& loser = player();
    startMatch(winner, loser);
    playOut({winner, loser}, HitType::Two, HitType::Zero);
    winner.wait(5);
    EXPECT_EQ(winner.text("playerRuns:0"), "Wins : 1");
    EXPECT_TRUE(winner.sees("highlightImage:0"));
    // The loser's board must be filled too, though he has no win to report.
    EXPECT_FALSE(loser.sees("loadingTodayBar"));
}

/// A won match's report stands until today's board has booked it, whichever way its requests fail and
/// whether the winner waits on the result screen or starts again, and the board counts it once.
TEST_F(Leaderboard, AMatchWinStandsUntilTodaysBoardHasBookedItOnce) {
    using enum RefusingProxy::Failure;
    const struct {
        const char* name;
        RefusingProxy::Failure failure;
        std::string answer;
        bool restarts;
    } cases[] = {
        {"the reply lost after the board booked it", LoseReply, "", false},
        {"the reply lost, and a restart", LoseReply, "", true},
        {"a refusal", Answer, R"({"Result": "Error", "Code": 400})", false},
        {"a refusal, and a restart", Answer, R"({"Result": "Error", "Code": 400})", true},
        {"an HTML error page", Answer, "<html><h1>502 Bad Gateway</h1></html>", false},
        {"an unreadable body", Answer, R"({"Result": "OK", "mi)", false},
        {"no server", Cut, "", false},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        // Only the winner's game is pointed at the proxy. The loser talks to the server directly,
        // so he can read the board whatever the proxy does.
        RefusingProxy boards(serverAddress(), "UpdateAndGetLeaderboard", "");
        boards.failWith(given.failure, given.answer);
        HeadlessGame& winner =
            player({.settings = fmt::format(R"({{"addresses": {{"backend": "{}"}}}})", boards.url())});
        HeadlessGame& loser = player();
        startMatch(winner, loser);
        playOut({winner, loser}, HitType::Two, HitType::Zero);
        winner.waitFor("Button_MainMenu");
        winner.wait(3);
        // Without a request that failed, the round would prove nothing about what happens after a
        // failure.
        ASSERT_GT(boards.requestCount(), 0);

        boards.refuse(false);
        if (given.restarts) winner.restart();
        // Time enough for the standing report to be sent again, now that requests pass.
        winner.wait(40);
        // Asked by the loser, whose own request reports nothing of the winner's.
        const JsonReader board = JsonReader::parse(ask(loser, UPDATE_MULTIPLAYER_TODAY_LEADERBOARD));
        // Winners of earlier rounds are still on the server's board, so the row is found by user
        // id and not by its place.
        const std::vector<JsonReader> top = board["top"].items();
        const auto own = std::ranges::find_if(
            top, [&](const JsonReader& entry) { return entry["userId"].integer() == userIdOf(winner); });
        ASSERT_NE(own, top.end()) << "the win was lost";
        // When only the reply was lost, the server had already counted the win, so the repeated
        // report must leave the value at 1 and not raise it to 2.
        EXPECT_EQ((*own)["value"].integer(), 1) << "the win was booked more than once";
        // The proxy goes away at the end of the round, so the game that talks to it is ended
        // first.
        winner.kill();
        loser.kill();
    }
}

}  // namespace
}  // namespace tallowby
