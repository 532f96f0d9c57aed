#include <fmt/format.h>

#include "support/batting_steps.h"
#include "support/menu_steps.h"
#include "support/pairwise.h"

/// A pause at any moment of an innings, of any kind and at any frame rate, leaves the innings as it
/// would have been without it: a pause stops the whole field together, and goes on from there. Only a
/// ball bowled and not yet struck is taken back, to be bowled again.
namespace tallowby {
namespace {

constexpr int kBalls = 30;
constexpr int kReferenceFps = 60;
/// Longer than a struck ball lives, so that a ball that flew or aged through it would end elsewhere.
constexpr double kPauseSeconds = 3;
/// Which balls are paused, where the pause takes nothing back.
constexpr int kPausedEvery = 3;
/// The one ball paused where the pause takes it back.
constexpr int kTakenBackBall = 10;
/// Where a struck ball is about halfway to the glove and the zones, and where it nears them.
constexpr float kMidwayX = 2;
constexpr float kNearTheGloveX = 5.5f;

constexpr int kFrameRates[] = {30, 45, kReferenceFps, 144};

enum class PauseKind { Settings, Minimising, ExitPopup };
constexpr const char* kPauseKinds[] = {"the settings", "minimising", "the exit popup"};

enum class Moment {
    InTheCountdown,
    JustStruck,
    StruckMidway,
    NearTheGlove,
    Booked,
    AtAMilestone,
    Coming,
    MissedFlying,
};
constexpr const char* kMoments[] = {"in the countdown",
                                    "as the ball is struck",
                                    "with the struck ball midway",
                                    "with the struck ball near the glove",
                                    "after the booking",
                                    "at a milestone",
                                    "with the ball on its way",
                                    "with a missed ball flying on"};

bool takesBack(Moment moment) {
    return moment == Moment::Coming || moment == Moment::MissedFlying;
}

/// Opens the pause, holds it, and closes it as a player would.
void pauseOnce(HeadlessGame& game, PauseKind kind) {
    switch (kind) {
        case PauseKind::Settings:
            game.tap("OpenNCloseSettingPanel");
            game.wait(kPauseSeconds);
            game.back();
            break;
        case PauseKind::Minimising:
            game.pause();
            game.wait(kPauseSeconds);
            game.resume();
            game.frame();
            // Over a milestone's popup the settings do not open, and the popup holds play.
            if (game.sees("SettingPanel")) game.back();
            break;
        case PauseKind::ExitPopup:
            game.tap("Button_MainMenu");
            game.wait(kPauseSeconds);
            game.tap("Button_ExitGame_No");
            break;
    }
    game.waitWhile("SettingPanel");
}

std::optional<float> struckBallX(HeadlessGame& game) {
    const auto ball = game.find("ballHit");
    return ball ? std::optional(ball->world->x) : std::nullopt;
}

/// The paused ball was taken back unbooked, and comes again under its number.
std::string batTakenBackBall(HeadlessGame& game, HitType window, const std::string& overBefore) {
    if (game.sees("ball") || overOf(game) != overBefore) throw std::runtime_error("nothing was taken back");
    return batBall(game, window);
}

/// Bats the next ball in that window, and pauses it at that moment. Gives its token.
std::string batPausedBall(HeadlessGame& game, HitType window, PauseKind kind, Moment moment) {
    const std::string overBefore = overOf(game);
    switch (moment) {
        case Moment::JustStruck:
        case Moment::StruckMidway:
        case Moment::NearTheGlove: {
            tapInWindow(game, window);
            const float from = moment == Moment::JustStruck     ? -100
                               : moment == Moment::StruckMidway ? kMidwayX
                                                                : kNearTheGloveX;
            const auto inFlight = [&] { return struckBallX(game).value_or(-100) > from; };
            if (!game.waitUntil([&] { return inFlight() || overOf(game) != overBefore; }))
                throw std::runtime_error("the ball was never struck");
            if (overOf(game) == overBefore) pauseOnce(game, kind);
            return awaitBookingAfter(game, overBefore);
        }
        case Moment::Booked: {
            const std::string token = batBall(game, window);
            pauseOnce(game, kind);
            return token;
        }
        case Moment::InTheCountdown: pauseOnce(game, kind); return batBall(game, window);
        case Moment::AtAMilestone: return batBall(game, window);
        case Moment::Coming:
            awaitBall(game);
            pauseOnce(game, kind);
            return batTakenBackBall(game, window, overBefore);
        case Moment::MissedFlying:
            awaitBall(game);
            tapField(game);
            game.wait(0.3);
            pauseOnce(game, kind);
            return batTakenBackBall(game, window, overBefore);
    }
    return {};
}

struct Pause {
    PauseKind kind;
    Moment moment;

    bool isDueAt(int ball) const {
        if (moment == Moment::InTheCountdown) return ball == 0;
        return takesBack(moment) ? ball == kTakenBackBall : ball % kPausedEvery == 1;
    }
};

/// The tokens of a whole innings, on a game of the same seed.
std::string inningsOf(HeadlessGame& game, const SoloEntry& mode, std::optional<Pause> pause) {
    reachMainPanel(game);
    mode.enter(game, kBalls);
    std::string innings;
    bool milestonePaused = false;
    while (std::ssize(innings) < kBalls) {
        const bool countingDown = innings.empty() && pause && pause->isDueAt(0);
        const auto readyToBat = [&] {
            return countingDown || game.sees("Button_GoAhead") || game.sees("ball");
        };
        if (!game.waitUntil(readyToBat, 10)) throw std::runtime_error("no ball after " + innings);
        if (game.sees("Button_GoAhead")) {
            game.wait(0.5);
            if (pause && pause->moment == Moment::AtAMilestone && !std::exchange(milestonePaused, true)) {
                pauseOnce(game, pause->kind);
                continue;
            }
            if (game.sees("Button_GoAhead")) game.tap("Button_GoAhead");
            continue;
        }
        const HitType window = kTapsWithCatches[innings.size() % std::size(kTapsWithCatches)];
        const int ball = static_cast<int>(innings.size());
        innings += pause && pause->isDueAt(ball) ? batPausedBall(game, window, pause->kind, pause->moment)
                                                 : batBall(game, window);
    }
    game.waitFor("GameOverPanel");
    game.kill();
    if (pause && pause->moment == Moment::AtAMilestone && !milestonePaused)
        throw std::runtime_error("no milestone came to be paused");
    return innings;
}

/// The checker: ball by ball the same as the unpaused innings. Where a ball was taken back it was
/// bowled again with a type drawn anew, so only the balls before it must agree.
void expectSameInnings(const std::string& unpaused, const std::string& paused, const Pause& pause) {
    if (takesBack(pause.moment)) {
        EXPECT_EQ(paused.substr(0, kTakenBackBall), unpaused.substr(0, kTakenBackBall));
    } else {
        EXPECT_EQ(paused, unpaused);
    }
}

class PauseTest : public GameTest {
protected:
    HeadlessGame& player(int fps) { return launch(returningPlayer({.seed = 21, .fps = fps})); }
};

TEST_F(PauseTest, APauseOfAnyKindAtAnyMomentLeavesTheInningsAsItWas) {
    const std::vector<std::vector<int>> rows = sweepCases(
        {std::ssize(kSoloEntries), std::ssize(kFrameRates), std::ssize(kPauseKinds), std::ssize(kMoments)});
    std::map<int, std::string> unpaused;
    for (const std::vector<int>& row : rows) {
        const SoloEntry& mode = kSoloEntries[row[0]];
        const int fps = kFrameRates[row[1]];
        const Pause pause{PauseKind(row[2]), Moment(row[3])};
        SCOPED_TRACE(fmt::format("{} at {} frames a second, {} {}", mode.name, fps, kPauseKinds[row[2]],
                                 kMoments[row[3]]));
        if (!unpaused.contains(row[0])) {
            unpaused[row[0]] = inningsOf(player(kReferenceFps), mode, std::nullopt);
            EXPECT_THAT(unpaused[row[0]], testing::HasSubstr("W")) << "the glove never came into play";
        }
        expectSameInnings(unpaused[row[0]], inningsOf(player(fps), mode, pause), pause);
    }
}

}  // namespace
}  // namespace tallowby
