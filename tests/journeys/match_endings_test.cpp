#include <functional>
#include <map>
#include <set>

#include "backend/rooms/room_contracts.h"
#include "frame/toast.h"
#include "multiplayer/match/match.h"
#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "platform/text.h"
#include "support/match_test.h"
#include "support/match_verdicts.h"
#include "support/pairwise.h"
#include "support/stray_packets.h"

namespace tallowby {
namespace {

/// Every way in which a side can leave a match, at every moment, while the other side goes too, the
/// relay goes down or restarts, and either side slips stray packets into the other's stream, against
/// the one rule: once both games have been online again and through a restart, each match ends with
/// the one verdict of the server, paid once: one win, or a void with both fees and energy back. A
/// rematch is a match of its own.
enum class Way {
    HomeAndLeave,
    BackKey,
    CloseWindow,
    Kill,
    Offline3,
    Offline12,
    Offline25,
    Offline40,
    Minimised40,
    /// Only in the reported rows: this side stays.
    Stays,
};
enum class Moment {
    /// Both are searching, before the relay has paired them.
    Search,
    /// Both show the "opponent found" card.
    Cards,
    /// Both have loaded the match, before its countdown ends.
    MatchStart,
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
/// What becomes of the relay at the moment.
enum class Relay { Up, Down3, Down12, Down25, Down40, Restarted };

constexpr std::array kWays{Way::HomeAndLeave, Way::BackKey,   Way::CloseWindow,
                           Way::Kill,         Way::Offline3,  Way::Offline12,
                           Way::Offline25,    Way::Offline40, Way::Minimised40};
constexpr std::array kOtherWays{Way::Stays,     Way::Kill,      Way::CloseWindow,
                                Way::Offline12, Way::Offline40, Way::HomeAndLeave};
constexpr std::array kOtherDelays{0.0, 2.0, 5.0, 10.0};
constexpr std::array kMoments{Moment::Search,           Moment::Cards,
                              Moment::MatchStart,       Moment::EarlyInnings,
                              Moment::FirstInningsDone, Moment::LastBallInFlight,
                              Moment::LastBallReplayed, Moment::ResultShown,
                              Moment::RematchOffered,   Moment::RematchStarting};
constexpr std::array kRelays{Relay::Up,     Relay::Down3,  Relay::Down12,
                             Relay::Down25, Relay::Down40, Relay::Restarted};

constexpr std::string_view nameOf(Way way) {
    constexpr std::array<std::string_view, kWays.size() + 1> names{
        "HomeAndLeave", "BackKey",   "CloseWindow", "Kill",        "Offline3",
        "Offline12",    "Offline25", "Offline40",   "Minimised40", "Stays"};
    return names[static_cast<std::size_t>(way)];
}

constexpr std::string_view nameOf(Moment moment) {
    constexpr std::array<std::string_view, kMoments.size()> names{"Search",           "Cards",
                                                                  "MatchStart",       "EarlyInnings",
                                                                  "FirstInningsDone", "LastBallInFlight",
                                                                  "LastBallReplayed", "ResultShown",
                                                                  "RematchOffered",   "RematchStarting"};
    return names[static_cast<std::size_t>(moment)];
}

constexpr std::string_view nameOf(Relay relay) {
    constexpr std::array<std::string_view, kRelays.size()> names{
        "", "RelayDown3", "RelayDown12", "RelayDown25", "RelayDown40", "RelayRestarted"};
    return names[static_cast<std::size_t>(relay)];
}

/// How long a way of going keeps a side away, where it comes back by itself.
constexpr double awaySecondsOf(Way way) {
    switch (way) {
        case Way::Offline3: return 3;
        case Way::Offline12: return 12;
        case Way::Offline25: return 25;
        case Way::Offline40:
        case Way::Minimised40: return 40;
        default: return 0;
    }
}

constexpr double downSecondsOf(Relay relay) {
    constexpr std::array<double, kRelays.size()> seconds{0, 3, 12, 25, 40, 0};
    return seconds[static_cast<std::size_t>(relay)];
}

/// Ann bats first. The leader wins on runs, by far more than a ball can score.
struct Ending {
    bool annLeads;
    bool annLeaves;
    Way way;
    Moment moment;
    Way other = Way::Stays;
    /// After the leaver, in seconds.
    double otherAfter = 0;
    Relay relay = Relay::Up;
    std::optional<Stray> stray{};
    bool annSendsStray = false;

    friend std::ostream& operator<<(std::ostream& out, const Ending& ending) {
        out << (ending.annLeads ? "AnnLeads" : "BenLeads") << (ending.annLeaves ? "AnnLeaves" : "BenLeaves")
            << nameOf(ending.way) << nameOf(ending.moment);
        if (ending.other != Way::Stays) {
            out << "Then" << nameOf(ending.other) << "After" << static_cast<int>(ending.otherAfter) << "s";
        }
        out << nameOf(ending.relay);
        if (ending.stray) out << nameOf(*ending.stray) << (ending.annSendsStray ? "FromAnn" : "FromBen");
        return out;
    }
};

/// The cases that were reported, as they were met.
std::vector<Ending> reportedEndings() {
    using enum Way;
    using enum Moment;
    std::vector<Ending> rows;
    // The side ahead has batted all its balls and vanishes before the other's last ball.
    for (const Way way : {CloseWindow, Kill, Offline40, Minimised40, HomeAndLeave}) {
        rows.push_back({.annLeads = true, .annLeaves = true, .way = way, .moment = FirstInningsDone});
    }
    // The network goes as both cards show, and comes back 25 or 40 s later; or the relay does.
    for (const Way way : {Offline25, Offline40, Kill}) {
        rows.push_back({.annLeads = true, .annLeaves = true, .way = way, .moment = Cards});
    }
    rows.push_back(
        {.annLeads = true, .annLeaves = true, .way = Stays, .moment = Cards, .relay = Relay::Down25});
    // One side away inside the waits while the other leaves; and the relay down once the first
    // innings is done.
    for (const bool annLeads : {true, false}) {
        for (const Way then : {CloseWindow, Kill}) {
            rows.push_back({.annLeads = annLeads,
                            .annLeaves = true,
                            .way = Offline12,
                            .moment = EarlyInnings,
                            .other = then,
                            .otherAfter = 3});
        }
    }
    rows.push_back({.annLeads = true,
                    .annLeaves = true,
                    .way = Stays,
                    .moment = FirstInningsDone,
                    .relay = Relay::Down25});
    // Both vanish in the same frame, or one away while the other quits.
    for (const Way way : {Kill, CloseWindow, Offline40}) {
        rows.push_back(
            {.annLeads = true, .annLeaves = true, .way = way, .moment = EarlyInnings, .other = way});
    }
    rows.push_back({.annLeads = true,
                    .annLeaves = true,
                    .way = Offline25,
                    .moment = EarlyInnings,
                    .other = HomeAndLeave,
                    .otherAfter = 2});
    // A rematch entered alone: the agreeing side's network goes as it loads.
    for (const Way way : {Offline3, Offline40}) {
        rows.push_back({.annLeads = true, .annLeaves = true, .way = way, .moment = RematchStarting});
    }
    return rows;
}

std::string nameOfRow(const Ending& row) {
    std::ostringstream name;
    name << row;
    return name.str();
}

/// Who leads and who leaves are one column: the checker's verdict on runs rests on both.
constexpr std::size_t kLeadAndLeave = 0;
constexpr int kLeadsAndLeaves = 4;

std::vector<int> columnSizes() {
    return {kLeadsAndLeaves,          std::ssize(kWays),   std::ssize(kMoments),    std::ssize(kOtherWays),
            std::ssize(kOtherDelays), std::ssize(kRelays), std::ssize(kStrays) + 1, 2};
}

/// Every pair of column values, each with each leader and leaver, or more in the long run; and the
/// reported cases.
std::vector<Ending> endings() {
    std::vector<Ending> rows = reportedEndings();
    std::set<std::string> names;
    for (const Ending& row : rows) names.insert(nameOfRow(row));
    for (const std::vector<int>& row : sweepCases(columnSizes(), {kLeadAndLeave}, LongRun::EveryTriple)) {
        const Ending ending{.annLeads = row[0] / 2 == 0,
                            .annLeaves = row[0] % 2 == 0,
                            .way = kWays[row[1]],
                            .moment = kMoments[row[2]],
                            .other = kOtherWays[row[3]],
                            .otherAfter = kOtherDelays[row[4]],
                            .relay = kRelays[row[5]],
                            .stray = row[6] == 0 ? std::nullopt : std::optional(kStrays[row[6] - 1]),
                            .annSendsStray = row[7] == 0};
        // A delay with nobody to go, or a sender with nothing to send, changes nothing.
        if (names.insert(nameOfRow(ending)).second) rows.push_back(ending);
    }
    return rows;
}

class MatchEndings : public MatchTest, public testing::WithParamInterface<Ending> {
protected:
    /// So slow that no energy comes back while the sweep runs: every energy is then one paid or refunded.
    /// Both start short of full, so that an energy given back too many is not lost at the cap.
    MatchEndings() : MatchTest(R"({"EnergyFillTime": 10000})") {
        for (HeadlessGame* game : {&ann, &ben}) {
            game->run([] { EconomyManager::instance().ReduceEnergy(kEnergyBelowFull); });
            settle(*game);
        }
    }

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
                noteMatches();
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

    /// What each side has seen of each match it came into: the room, and what its result screen said.
    struct Seen {
        std::string matchId;
        std::string result{};
        std::string ownScore{};
        std::string opponentScore{};
    };

    /// Every match id that the relay's notices gave, also of a match that neither loaded.
    void noteMatches() {
        for (HeadlessGame* game : {&ann, &ben}) {
            const bool now = inMatch(*game);
            if (game->isRunning()) {
                if (const std::string id = game->run([] { return roomState().matchId; }); !id.empty())
                    noticed_.insert(id);
            }
            std::vector<Seen>& seen = seen_[game];
            if (now && !inMatchBefore_[game]) {
                seen.push_back({.matchId = game->run([] { return roomState().matchId; })});
            }
            inMatchBefore_[game] = now;
            // A result that the server judged void is withdrawn, with the notice of any void.
            if (now && !seen.empty() && game->sees("toastText") &&
                game->text("toastText").starts_with(toast::kMatchVoid)) {
                seen.back().result.clear();
            }
            if (!now || seen.empty() || !game->sees("GameOverPanel")) continue;
            if (const std::string result = resultShownOn(*game); !result.empty()) {
                seen.back().result = result;
                seen.back().ownScore = game->text("playerFinalScoreText");
                seen.back().opponentScore = game->text("opponentFinalScoreText");
            }
        }
    }

    static bool hasOpponent(HeadlessGame& game) {
        return game.run([] { return relayClient().oppenentPlayerData.has_value(); });
    }

    /// Ann's and Ben's balls in turn, up to the moment; then everything of the row happens.
    void playToTheMoment() {
        const Moment moment = GetParam().moment;
        if (moment == Moment::Search || moment == Moment::Cards) {
            startSearch(ann);
            startSearch(ben);
            if (moment == Moment::Cards) {
                ASSERT_TRUE(
                    ann.waitUntil([&] { return hasOpponent(ann) && hasOpponent(ben); }, kPairingSeconds))
                    << "the cards never showed";
            }
            return atTheMoment();
        }
        if (moment == Moment::MatchStart) {
            startMatch(ann, ben);
            return atTheMoment();
        }
        meet();
        // Before a rematch's notice names the next match.
        noteMatches();
        for (int ball = 0; ball < 12; ++ball) {
            HeadlessGame& batter = ball % 2 == 0 ? ann : ben;
            if ((moment == Moment::EarlyInnings && ball == 2) ||
                (moment == Moment::FirstInningsDone && ball == 11)) {
                return atTheMoment();
            }
            if (moment == Moment::LastBallInFlight && ball == 11) {
                awaitBall(ben);
                if (windowOf(ben) != HitType::Zero) tapInWindow(ben, windowOf(ben));
                return atTheMoment();
            }
            playBall(batter, windowOf(batter));
        }
        if (moment == Moment::LastBallReplayed) {
            ASSERT_TRUE(ann.waitUntil([&] { return isReplaying(ann); }, 2))
                << "the last ball is not replayed";
            ann.wait(0.5);
            return atTheMoment();
        }
        for (HeadlessGame* game : {&ann, &ben}) game->waitFor("GameOverPanel");
        if (moment == Moment::RematchOffered || moment == Moment::RematchStarting) offerRematch();
        atTheMoment();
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

    /// The stray, the relay and the leaver in this frame; then the other side, and each that comes back,
    /// in the order of their times.
    void atTheMoment() {
        const Ending& row = GetParam();
        noteMatches();
        if (row.stray) {
            HeadlessGame& sender = row.annSendsStray ? ann : ben;
            if (inMatch(sender)) slipIn(*row.stray, sender, row.annSendsStray ? ben : ann);
        }
        std::multimap<double, std::function<void()>> later;
        switch (row.relay) {
            case Relay::Up: break;
            case Relay::Restarted: restartServer(); break;
            default: stopServer(); later.emplace(downSecondsOf(row.relay), [this] { startServer(); });
        }
        go(leaver(), row.way, 0, later);
        if (row.other != Way::Stays) {
            later.emplace(row.otherAfter,
                          [this, &row, &later] { go(stayer(), row.other, row.otherAfter, later); });
        }
        double now = 0;
        while (!later.empty()) {
            const auto next = later.begin();
            playOn(next->first - now);
            now = next->first;
            const std::function<void()> act = next->second;
            later.erase(next);
            act();
        }
    }

    /// As a player would: from the search, the match or its result. A side that comes back by itself
    /// does so at its time in `later`.
    void go(HeadlessGame& game, Way way, double now, std::multimap<double, std::function<void()>>& later) {
        if (!game.isRunning()) return;
        const double back = now + awaySecondsOf(way);
        switch (way) {
            case Way::Stays: return;
            case Way::HomeAndLeave:
                if (game.sees("Button_MainMenu")) {
                    game.tap("Button_MainMenu");
                } else if (game.sees("Button_IngameHome")) {
                    game.tap("Button_IngameHome");
                    confirmQuit(game);
                } else if (game.sees("Button_BackTOLobby")) {
                    game.tap("Button_BackTOLobby");
                }
                return;
            case Way::BackKey:
                game.back();
                confirmQuit(game);
                return;
            case Way::CloseWindow: return game.quit();
            case Way::Kill: return game.kill();
            case Way::Minimised40:
                game.pause();
                later.emplace(back, [&game] {
                    if (game.isRunning()) game.resume();
                });
                return;
            default:
                game.net(false);
                later.emplace(back, [&game] {
                    if (game.isRunning()) game.net(true);
                });
        }
    }

    void confirmQuit(HeadlessGame& game) {
        game.wait(0.4);
        if (game.sees("ExitGamePopup")) game.tap("Button_ExitGame_Yes");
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
            noteMatches();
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
        Gains gains = gainsOf(game);
        gains.energy += kEnergyBelowFull;
        return {gains, careerOf(game).matchesWon, walletOf(game).level() - startingLevel_};
    }

    /// Every match that the relay opened for the two, by the ids it gives them.
    std::set<std::string> matchIds() const {
        std::set<std::string> ids = noticed_;
        for (const auto& [game, seen] : seen_) {
            for (const Seen& match : seen) {
                if (!match.matchId.empty()) ids.insert(match.matchId);
            }
        }
        return ids;
    }

    /// What the server's verdicts pay, match by match, from Ann's side; empty where it gave none.
    struct Payout {
        int annWins = 0;
        int benWins = 0;
        int paid = 0;
    };

    std::optional<Payout> payoutByTheServer() {
        Payout payout;
        bool whole = true;
        for (const std::string& id : matchIds()) {
            const VerdictReply annReads = verdictOf(ann, id);
            const VerdictReply benReads = verdictOf(ben, id);
            if (!annReads.verdict || !benReads.verdict) {
                ADD_FAILURE() << "the server gave no verdict on " << id << ": " << annReads.refusal << " / "
                              << benReads.refusal;
                whole = false;
                continue;
            }
            const int annSays = annReads.verdict->whoWinner;
            const int benSays = benReads.verdict->whoWinner;
            verdicts_[&ann][id] = annSays;
            verdicts_[&ben][id] = benSays;
            const bool agree = (annSays == kWon && benSays == kLost) ||
                               (annSays == kLost && benSays == kWon) ||
                               (annSays == benSays && (annSays == kVoid || annSays == kBallsDecide));
            EXPECT_TRUE(agree) << "the verdicts on " << id << " disagree: Ann " << annSays << ", Ben "
                               << benSays;
            if (annSays == kVoid) continue;
            ++payout.paid;
            const bool annWins = annSays == kWon || (annSays == kBallsDecide && GetParam().annLeads);
            ++(annWins ? payout.annWins : payout.benWins);
        }
        if (!whole) return std::nullopt;
        return payout;
    }

    /// Each match that the server judged paid once by its verdict: one win, or both fees and energy
    /// back; each side has paid one fee for each match that was not void, and no screen said otherwise.
    void expectEachVerdictPaidOnce() {
        const Standing annHas = standingOf(ann);
        const Standing benHas = standingOf(ben);
        const std::optional<Payout> byServer = payoutByTheServer();
        // Without the server's word, the wins on the devices are all there is to go by.
        const Payout payout = byServer.value_or(Payout{annHas.wins, benHas.wins, annHas.wins + benHas.wins});
        EXPECT_EQ(annHas.wins, payout.annWins)
            << "Ann's wins; Ann " << annHas.gains << ", Ben " << benHas.gains;
        EXPECT_EQ(benHas.wins, payout.benWins)
            << "Ben's wins; Ann " << annHas.gains << ", Ben " << benHas.gains;
        EXPECT_LE(annHas.wins + benHas.wins, std::ssize(matchIds())) << "more wins than matches";
        for (const Standing* side : {&annHas, &benHas}) {
            const int wins = side == &annHas ? payout.annWins : payout.benWins;
            const Gains expected{wins * kPrize - payout.paid * kFee + side->levels * kLevelCoins,
                                 -payout.paid, wins};
            EXPECT_EQ(side->gains, expected)
                << (side == &annHas ? "Ann" : "Ben") << " in " << payout.paid << " paid matches";
        }
        EXPECT_EQ(annHas.gains.coins + benHas.gains.coins,
                  payout.paid * (kPrize - 2 * kFee) + (annHas.levels + benHas.levels) * kLevelCoins)
            << "the two wallets together";
        expectScreensAgree();
        if (byServer) expectProfilesAgree();
        expectNothingPaidAgain();
    }

    /// Where both saw a match's result, the scores read the same, and each screen says what was paid.
    void expectScreensAgree() {
        for (const Seen& annSaw : seen_[&ann]) {
            for (const Seen& benSaw : seen_[&ben]) {
                if (annSaw.matchId != benSaw.matchId || annSaw.result.empty() || benSaw.result.empty())
                    continue;
                EXPECT_EQ(annSaw.ownScore, benSaw.opponentScore) << "Ann's runs in " << annSaw.matchId;
                EXPECT_EQ(annSaw.opponentScore, benSaw.ownScore) << "Ben's runs in " << annSaw.matchId;
            }
        }
        for (HeadlessGame* game : {&ann, &ben}) {
            for (const Seen& saw : seen_[game]) {
                const auto verdict = verdicts_[game].find(saw.matchId);
                if (saw.result.empty() || verdict == verdicts_[game].end() ||
                    verdict->second == kBallsDecide) {
                    continue;
                }
                EXPECT_EQ(saw.result, verdict->second == kWon ? "win" : "lose")
                    << (game == &ann ? "Ann" : "Ben") << " in " << saw.matchId << ", judged "
                    << verdict->second;
            }
        }
    }

    /// Each profile names a match that the server judged, with that side's verdict on it.
    void expectProfilesAgree() {
        for (HeadlessGame* game : {&ann, &ben}) {
            const ProfileVerdict profile = profileVerdictOf(*game);
            const char* who = game == &ann ? "Ann" : "Ben";
            // "0" is no verdict at all: the profile has not been judged.
            if (profile.matchId.empty() && (profile.whoWinner.empty() || profile.whoWinner == "0")) continue;
            const auto verdict = verdicts_[game].find(profile.matchId);
            if (verdict == verdicts_[game].end() && profile.whoWinner == std::to_string(kVoid) &&
                followsANoticedMatch(profile.matchId)) {
                // A rematch that the relay saw agreed, of which neither game heard before it went:
                // void, and the wallets show that it took nothing.
                continue;
            }
            if (verdict == verdicts_[game].end()) {
                ADD_FAILURE() << who << "'s profile holds \"WhoWinner\" " << profile.whoWinner << " for \""
                              << profile.matchId << "\", which is no match of this sweep";
                continue;
            }
            EXPECT_EQ(profile.whoWinner, std::to_string(verdict->second))
                << who << "'s profile on " << profile.matchId;
        }
    }

    /// The id of the next match in the room of one that a game was told of.
    bool followsANoticedMatch(const std::string& matchId) const {
        const std::size_t slash = matchId.rfind('/');
        if (slash == std::string::npos) return false;
        const std::optional<int> number = parseInt(matchId.substr(slash + 1));
        return number && *number > 0 &&
               noticed_.contains(matchId.substr(0, slash + 1) + std::to_string(*number - 1));
    }

    void expectNothingPaidAgain() {
        for (HeadlessGame* game : {&ann, &ben}) {
            const Standing before = standingOf(*game);
            killAndReturn(*game);
            const Standing after = standingOf(*game);
            EXPECT_EQ(after.gains, before.gains) << "a second start paid again";
            EXPECT_EQ(after.wins, before.wins);
        }
    }

    std::map<HeadlessGame*, std::vector<Seen>> seen_;
    std::map<HeadlessGame*, bool> inMatchBefore_;
    std::set<std::string> noticed_;
    std::map<HeadlessGame*, std::map<std::string, int>> verdicts_;
    const int startingLevel_ = walletOf(ann).level();
    static constexpr const char* kPeerAsks = "opponentRematchPopup:0";
    /// The server's verdicts, as the asking side reads them.
    static constexpr int kWon = 1;
    static constexpr int kLost = 2;
    static constexpr int kVoid = 4;
    static constexpr int kBallsDecide = 5;
    /// What a level completed by a match pays.
    static constexpr int kLevelCoins = 200;
    static constexpr int kEnergyBelowFull = 3;
    static constexpr int kMostRematchMinutes = 4;
    /// Long enough for the search to pair the two.
    static constexpr double kPairingSeconds = 30;
    /// Long enough for every wait and claim of the match to have run its course.
    static constexpr double kPlayOnSeconds = 60;
};

/// The verdict on runs rests on who leads and who leaves: every pair of the other columns meets each.
TEST(MatchEndingCases, EveryPairMeetsEachLeaderAndLeaver) {
    const std::vector<int> sizes = columnSizes();
    const std::vector<std::vector<int>> rows = allPairs(sizes, {kLeadAndLeave});
    for (std::size_t first = 1; first < sizes.size(); ++first) {
        for (std::size_t second = first + 1; second < sizes.size(); ++second) {
            for (const std::vector<int>& wanted :
                 allCombinations({sizes[first], sizes[second], kLeadsAndLeaves})) {
                EXPECT_TRUE(std::ranges::any_of(rows,
                                                [&](const std::vector<int>& row) {
                                                    return row[first] == wanted[0] &&
                                                           row[second] == wanted[1] &&
                                                           row[kLeadAndLeave] == wanted[2];
                                                }))
                    << "columns " << first << " and " << second << ": " << wanted[0] << ", " << wanted[1]
                    << ", " << wanted[2];
            }
        }
    }
}

TEST_P(MatchEndings, LeaveEachVerdictPaidOnce) {
    playToTheMoment();
    bringBothHome();
    expectEachVerdictPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(Sweep, MatchEndings, testing::ValuesIn(endings()),
                         [](const testing::TestParamInfo<Ending>& info) { return nameOfRow(info.param); });

}  // namespace
}  // namespace tallowby
