#include <fmt/core.h>

#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "stress/long_run.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

/// Every way in which a side can leave a match, at every moment, against the one rule: once both
/// games have been online again and through a restart, each match that both paid into has exactly
/// one side paid its win, once. A rematch counts only when both paid into it: no fee is kept for one
/// that did not happen, and no prize is paid from a fee that came back.
enum class Way { HomeAndLeave, BackKey, CloseWindow, Kill, Offline3, Offline12, Offline40, Minimised40 };
enum class Moment {
    EarlyInnings,
    FirstInningsDone,
    LastBallInFlight,
    LastBallReplayed,
    ResultShown,
    /// The other side has asked for a rematch.
    RematchOffered,
    /// Both have asked: the rematch is on its way.
    RematchStarting,
};

constexpr std::array kWays{Way::HomeAndLeave, Way::BackKey,   Way::CloseWindow, Way::Kill,
                           Way::Offline3,     Way::Offline12, Way::Offline40,   Way::Minimised40};
constexpr std::array kMoments{Moment::EarlyInnings,     Moment::FirstInningsDone, Moment::LastBallInFlight,
                              Moment::LastBallReplayed, Moment::ResultShown,      Moment::RematchOffered,
                              Moment::RematchStarting};

constexpr std::string_view nameOf(Way way) {
    constexpr std::array<std::string_view, kWays.size()> names{"HomeAndLeave", "BackKey",    "CloseWindow",
                                                               "Kill",         "Offline3",   "Offline12",
                                                               "Offline40",    "Minimised40"};
    return names[static_cast<std::size_t>(way)];
}

constexpr std::string_view nameOf(Moment moment) {
    constexpr std::array<std::string_view, kMoments.size()> names{
        "EarlyInnings", "FirstInningsDone", "LastBallInFlight", "LastBallReplayed",
        "ResultShown",  "RematchOffered",   "RematchStarting"};
    return names[static_cast<std::size_t>(moment)];
}

/// Ann bats first. The leader wins on runs, by far more than a ball can score. A few rows have the
/// other side go too, a few seconds later.
struct Ending {
    bool annLeads;
    bool annLeaves;
    Way way;
    Moment moment;
    std::optional<Way> thenTheOther{};

    friend std::ostream& operator<<(std::ostream& out, const Ending& ending) {
        out << (ending.annLeads ? "AnnLeads" : "BenLeads") << (ending.annLeaves ? "AnnLeaves" : "BenLeaves")
            << nameOf(ending.way) << nameOf(ending.moment);
        if (ending.thenTheOther) out << "ThenTheOther" << nameOf(*ending.thenTheOther);
        return out;
    }
};

/// The side ahead has batted all its balls and vanishes before the other's last ball; or one side is
/// cut off, and the other goes while it is away.
std::vector<Ending> reportedEndings() {
    using enum Way;
    using enum Moment;
    std::vector<Ending> rows;
    for (const Way way : {CloseWindow, Kill, Offline40, Minimised40, HomeAndLeave}) {
        rows.push_back({.annLeads = true, .annLeaves = true, .way = way, .moment = FirstInningsDone});
    }
    for (const Way away : {Offline12, Offline40}) {
        for (const Way then : {CloseWindow, Kill}) {
            rows.push_back({.annLeads = true,
                            .annLeaves = false,
                            .way = away,
                            .moment = EarlyInnings,
                            .thenTheOther = then});
        }
    }
    return rows;
}

std::string nameOfRow(const Ending& row) {
    std::ostringstream name;
    name << row;
    return name.str();
}

/// Every pair of column values, or the whole product in the long run, and the reported cases. Each
/// way meets each moment; of the four pairs of leader and leaver, each row takes the one that covers
/// most pairs not yet seen.
std::vector<Ending> endings() {
    std::vector<Ending> rows = reportedEndings();
    std::set<std::string> seen;
    const auto pairsOf = [](const Ending& row) {
        const std::array<std::string, 4> cells{std::to_string(row.annLeads), std::to_string(row.annLeaves),
                                               std::string(nameOf(row.way)), std::string(nameOf(row.moment))};
        std::vector<std::string> pairs;
        for (std::size_t one = 0; one < cells.size(); ++one) {
            for (std::size_t other = one + 1; other < cells.size(); ++other) {
                pairs.push_back(fmt::format("{}{}={}{}", one, cells[one], other, cells[other]));
            }
        }
        return pairs;
    };
    for (const Way way : kWays) {
        for (const Moment moment : kMoments) {
            std::vector<Ending> options;
            for (const bool annLeads : {true, false}) {
                for (const bool annLeaves : {true, false})
                    options.push_back({annLeads, annLeaves, way, moment});
            }
            if (isLongRun()) {
                // Some of the product are reported cases already.
                std::ranges::copy_if(options, std::back_inserter(rows), [&](const Ending& row) {
                    return std::ranges::none_of(reportedEndings(), [&](const Ending& reported) {
                        return nameOfRow(reported) == nameOfRow(row);
                    });
                });
                continue;
            }
            const auto unseen = [&](const Ending& row) {
                return std::ranges::count_if(pairsOf(row),
                                             [&](const std::string& pair) { return !seen.contains(pair); });
            };
            const Ending best = *std::ranges::max_element(options, {}, unseen);
            for (const std::string& pair : pairsOf(best)) seen.insert(pair);
            rows.push_back(best);
        }
    }
    return rows;
}

class MatchEndings : public MatchTest, public testing::WithParamInterface<Ending> {
protected:
    HeadlessGame& leaver() { return GetParam().annLeaves ? ann : ben; }
    HeadlessGame& stayer() { return GetParam().annLeaves ? ben : ann; }
    HitType windowOf(HeadlessGame& game) const {
        return (&game == &ann) == GetParam().annLeads ? HitType::Six : HitType::Zero;
    }

    static bool inMatch(HeadlessGame& game) {
        return game.isRunning() && game.run([] { return MultiPlayerGameplayController::find() != nullptr; });
    }

    static bool isOwnBallComing(HeadlessGame& game) {
        // A minimised game's ball stands where it was, and is no ball to bat.
        return inMatch(game) && !game.run([] { return app().isPaused(); }) &&
               game.sees("playerCatchingHand") && game.run([] {
                   const BattingEngine& engine = MultiPlayerGameplayController::find()->engine();
                   return !MultiPlayerGameplayController::find()->isOver() && engine.isBallInPlay() &&
                          engine.bowledBallX().value_or(0) > 5;
               });
    }

    static bool isReplaying(HeadlessGame& game) {
        return inMatch(game) && !isOwnBallComing(game) &&
               game.run([] { return MultiPlayerGameplayController::find()->engine().isBallInPlay(); });
    }

    /// Bats whatever ball comes to a game that is still in the match, for that long.
    void playOn(double seconds) {
        const double end = simulation.clock().steadySeconds() + seconds;
        for (;;) {
            const double left = end - simulation.clock().steadySeconds();
            if (left <= 0) return;
            const auto ballComes = [&] {
                noteResults();
                return isOwnBallComing(ann) || isOwnBallComing(ben);
            };
            if (!simulation.waitUntil(ballComes, left)) return;
            HeadlessGame& batter = isOwnBallComing(ann) ? ann : ben;
            try {
                playBall(batter, windowOf(batter));
            } catch (const std::exception&) {
                // The match may end by a forfeit while its ball is still on its way: the checker
                // holds what that paid.
                if (inMatch(batter) && !batter.sees("GameOverPanel")) throw;
            }
        }
    }

    /// What each result screen has said, for the checker to hold against what was paid.
    void noteResults() {
        for (HeadlessGame* game : {&ann, &ben}) {
            if (!inMatch(*game) || !game->sees("GameOverPanel")) continue;
            if (const std::string result = resultShownOn(*game); !result.empty()) shown_[game] = result;
        }
    }

    /// Ann's and Ben's balls in turn, up to the moment; the leaver then leaves.
    void playToTheMoment() {
        meet();
        const Moment moment = GetParam().moment;
        for (int ball = 0; ball < 12; ++ball) {
            HeadlessGame& batter = ball % 2 == 0 ? ann : ben;
            if ((moment == Moment::EarlyInnings && ball == 2) ||
                (moment == Moment::FirstInningsDone && ball == 11)) {
                return leave();
            }
            if (moment == Moment::LastBallInFlight && ball == 11) {
                awaitBall(ben);
                if (windowOf(ben) != HitType::Zero) tapInWindow(ben, windowOf(ben));
                return leave();
            }
            playBall(batter, windowOf(batter));
        }
        if (moment == Moment::LastBallReplayed) {
            ASSERT_TRUE(ann.waitUntil([&] { return isReplaying(ann); }, 2))
                << "the last ball is not replayed";
            ann.wait(0.5);
            return leave();
        }
        for (HeadlessGame* game : {&ann, &ben}) game->waitFor("GameOverPanel");
        noteResults();
        if (moment == Moment::RematchOffered || moment == Moment::RematchStarting) offerRematch();
        leave();
    }

    /// The stayer asks; at the later moment the leaver agrees.
    void offerRematch() {
        for (HeadlessGame* game : {&ann, &ben}) game->waitFor("Button_Rematch");
        ask(stayer());
        leaver().waitFor(kPeerAsks, 2);
        if (GetParam().moment == Moment::RematchStarting) ask(leaver());
    }

    static void ask(HeadlessGame& game) {
        game.wait(0.5);
        game.tap("Button_Rematch");
        game.waitFor("playerRematchPopup");
    }

    void leave() {
        const Ending& ending = GetParam();
        leave(leaver(), ending.way, [&] {
            if (ending.thenTheOther) leave(stayer(), *ending.thenTheOther, [] {});
        });
    }

    /// As a player would: from the match, or from its result. `meanwhile` comes a few seconds later.
    void leave(HeadlessGame& game, Way way, const std::function<void()>& meanwhile) {
        const auto andThen = [&] {
            playOn(kMeanwhileSeconds);
            meanwhile();
        };
        switch (way) {
            case Way::HomeAndLeave:
                if (game.sees("Button_MainMenu")) {
                    game.tap("Button_MainMenu");
                } else if (game.sees("Button_IngameHome")) {
                    game.tap("Button_IngameHome");
                    confirmQuit(game);
                }
                return andThen();
            case Way::BackKey:
                game.back();
                confirmQuit(game);
                return andThen();
            case Way::CloseWindow: game.quit(); return andThen();
            case Way::Kill: game.kill(); return andThen();
            case Way::Offline3:
                return awayFor(
                    3, [&](bool on) { game.net(on); }, meanwhile);
            case Way::Offline12:
                return awayFor(
                    12, [&](bool on) { game.net(on); }, meanwhile);
            case Way::Offline40:
                return awayFor(
                    40, [&](bool on) { game.net(on); }, meanwhile);
            case Way::Minimised40:
                return awayFor(
                    40, [&](bool on) { on ? game.resume() : game.pause(); }, meanwhile);
        }
    }

    void confirmQuit(HeadlessGame& game) {
        game.wait(0.4);
        if (game.sees("ExitGamePopup")) game.tap("Button_ExitGame_Yes");
    }

    void awayFor(double seconds, const std::function<void(bool)>& there,
                 const std::function<void()>& meanwhile) {
        there(false);
        playOn(kMeanwhileSeconds);
        meanwhile();
        playOn(seconds - kMeanwhileSeconds);
        there(true);
    }

    /// Lets whatever is left of the match run out, and brings both home through two restarts.
    void bringBothHome() {
        playOn(kPlayOnSeconds);
        for (HeadlessGame* game : {&ann, &ben}) {
            if (!game->isRunning()) game->start();
        }
        playOn(kPlayOnSeconds);
        // A rematch that both came into is played out.
        for (int more = 0; more < kMostRematchMinutes && (isPlaying(ann) || isPlaying(ben)); ++more) {
            playOn(kPlayOnSeconds);
        }
        for (HeadlessGame* game : {&ann, &ben}) {
            if (inMatch(*game) && game->sees("NetworkLostPanel")) game->tap("Button_CloseNetworkPopup");
            noteResults();
            if (inMatch(*game) && game->sees("Button_ClaimReward")) game->tap("Button_ClaimReward");
            if (inMatch(*game) && game->sees("Button_MainMenu")) goHome(*game);
        }
        for (HeadlessGame* game : {&ann, &ben}) {
            game->quit();
            game->start();
            settle(*game);
        }
    }

    static bool isPlaying(HeadlessGame& game) {
        return inMatch(game) && game.run([] { return !MultiPlayerGameplayController::find()->isOver(); });
    }

    struct Standing {
        Gains gains;
        int wins;
        int levels;
    };

    Standing standingOf(HeadlessGame& game) {
        return {gainsOf(game), careerOf(game).matchesWon, walletOf(game).level() - startingLevel_};
    }

    /// One win for each match that both paid into, paid once: each side has paid one fee for each of
    /// them and no other, the winner has the pot and its bag, and no screen said otherwise.
    void expectOneWinPaidOnce() {
        const Standing annHas = standingOf(ann);
        const Standing benHas = standingOf(ben);
        const int matches = annHas.wins + benHas.wins;
        EXPECT_TRUE(matches == 1 || matches == 2) << "Ann " << annHas.gains << ", Ben " << benHas.gains;
        // A rematch has a result screen of its own, which the notes do not tell apart.
        for (const auto& [game, result] : shown_) {
            if (matches != 1) break;
            EXPECT_EQ(result, careerOf(*game).matchesWon == 1 ? "win" : "lose")
                << (game == &ann ? "Ann" : "Ben");
        }
        for (const Standing& side : {annHas, benHas}) {
            Gains expected{side.wins * kPrize - matches * kFee + side.levels * kLevelCoins, -matches,
                           side.wins};
            // The sweep's waits are long enough for energy to come back.
            expected.energy = std::max(expected.energy, side.gains.energy);
            EXPECT_EQ(side.gains, expected) << (&side == &annHas ? "Ann" : "Ben");
        }
        for (HeadlessGame* game : {&ann, &ben}) {
            const Standing before = standingOf(*game);
            killAndReturn(*game);
            const Standing after = standingOf(*game);
            EXPECT_EQ(after.gains.coins, before.gains.coins) << "a second start paid again";
            EXPECT_EQ(after.gains.bags, before.gains.bags);
            EXPECT_EQ(after.wins, before.wins);
        }
    }

    std::map<HeadlessGame*, std::string> shown_;
    const int startingLevel_ = walletOf(ann).level();
    static constexpr const char* kPeerAsks = "opponentRematchPopup:0";
    /// What a level completed by a match pays.
    static constexpr int kLevelCoins = 200;
    static constexpr int kMostRematchMinutes = 4;
    static constexpr double kMeanwhileSeconds = 3;
    /// Long enough for every wait and claim of the match to have run its course.
    static constexpr double kPlayOnSeconds = 60;
};

TEST_P(MatchEndings, LeaveExactlyOneWinPaidOnce) {
    playToTheMoment();
    bringBothHome();
    expectOneWinPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(Sweep, MatchEndings, testing::ValuesIn(endings()),
                         [](const testing::TestParamInfo<Ending>& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

}  // namespace
}  // namespace tallowby
