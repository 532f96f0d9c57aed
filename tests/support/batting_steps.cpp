/*
 * Plays the batting scenes by what the screen shows, with the enter functions alone writing the
 * match setup directly. A ball is awaited, tapped once its predicted place reaches a limit on the
 * x axis, and counted as played when the over text changes. The functions for whole balls chain
 * these steps in that order. A wait that runs out throws, naming what it waited for.
 */
#include "support/batting_steps.h"

#include "batting/challenge/challenges_values.h"
#include "batting/rules/ball_flight.h"
#include "batting/rules/innings.h"
#include "contracts/match_setup.h"
#include "contracts/scenes.h"

namespace tallowby {
namespace {

// The ball's x falls as it nears the bat, so a greater x means that it is still on its way.
constexpr float kBeforeTheWindows = 2;
constexpr int kLongestInnings = 200;

void require(bool reached, const std::string& what) {
    if (!reached) throw std::runtime_error("waited in vain for " + what);
}

/// A booked ball may still be flying on behind the stumps; the newest is the one in play.
std::optional<float> ballX(HeadlessGame& game) {
    const auto ball = game.find("ball");
    return ball ? std::optional(ball->world->x) : std::nullopt;
}

bool isBallComing(HeadlessGame& game) {
    return ballX(game).value_or(0) > kBeforeTheWindows;
}

/// A press is seen by the next frame, after that frame's physics steps.
float ballXAtNextFrame(HeadlessGame& game) {
    // Counts the whole physics steps that the next frame will run. With a stepShare of 0.5 and a
    // frame worth 0.83 of a step, the sum of 1.33 gives one step. The small addend keeps a sum
    // that rounding left just under a whole number from losing a step.
    const double steps = game.app().time().stepShare + 1 / (game.app().frameRate() * FrameTime::kPhysicsStep);
    return ballX(game).value_or(0) + BallFlight::xSpeed * static_cast<float>(std::floor(steps + 1e-4));
}

void tapWhenPast(HeadlessGame& game, float x) {
    // Judging by the next frame's place, not the present one, keeps the tap from landing a frame's
    // flight too far on.
    require(game.waitUntil([&] { return ballXAtNextFrame(game) <= x; }), "the ball to arrive");
    tapField(game);
}

void enter(HeadlessGame& game, GameType type, std::string_view sceneName) {
    game.run([&] {
        matchSetup().gameType = type;
        app().scenes().load(sceneName);
    });
    game.frame();
}

}  // namespace

void enterPractice(HeadlessGame& game, int balls) {
    game.run([balls] { matchSetup().selectedOverTotalBalls = balls; });
    enter(game, GameType::PlayOff, scene::kPractice);
}

void enterChallenge(HeadlessGame& game, const ChallengesList& target) {
    game.run([&target] {
        // The setup is written before the scene loads; enter then sets the game type last.
        ChallengesValues::instance().challengeList = target;
        ChallengesValues::instance().writeMatchSetup();
    });
    enter(game, GameType::Challenge, scene::kChallenge);
    game.wait(0.5);
}

const SoloEntry kSoloEntries[2] = {
    {"Challenge",
     [](HeadlessGame& game, int balls) {
         // Even with a six off each ball, 999 runs would take 167 balls, so the target stays out
         // of reach in a shorter innings.
         enterChallenge(game, {.run = 999, .ball = balls});
         game.tap("StartGame");
     }},
    {"practice", enterPractice},
};

std::string overOf(HeadlessGame& game) {
    return game.text(game.sees("overText") ? "overText" : "playerOverText");
}

void awaitBall(HeadlessGame& game) {
    require(game.waitUntil([&] { return isBallComing(game) && !game.sees("opponentCatchingHand"); }),
            "a ball");
}

HittingWindow barOf(HeadlessGame& game, HitType window) {
    const auto bar = [&](int index) { return game.node("visualBarObjects:" + std::to_string(index)); };
    const NodeReport chosen = bar(static_cast<int>(window) - 1);
    // Turns the bar's width from pixels into world units. The node's x is the bar's high end: at
    // scale 1, a bar 144 pixels wide with its node at 1 covers -1 to 1.
    const float pixelsPerUnit = game.app().canvas().scale() * 72;
    return {chosen.world->x - chosen.bounds.size.x / pixelsPerUnit, chosen.world->x};
}

void tapField(HeadlessGame& game) {
    game.tap(game.app().canvas().pixels() * Vec2{0.6f, 0.85f});
}

void tapInWindow(HeadlessGame& game, HitType window) {
    awaitBall(game);
    tapWhenPast(game, barOf(game, window).maxX);
}

std::string awaitBooking(HeadlessGame& game) {
    // Reads the count now, so the ball must not have been booked yet; otherwise the wait would run
    // on to the next one.
    return awaitBookingAfter(game, overOf(game));
}

std::string awaitBookingAfter(HeadlessGame& game, const std::string& before) {
    require(game.waitUntil([&] { return overOf(game) != before; }), "the ball to be booked");
    // The last digit of the count gives the ball's place in the strip. With six balls to an over,
    // a count ending in 3 means slot 2, and one ending in 0 wraps round to slot 5, the over's
    // last.
    const int slot = (overOf(game).back() - '0' + kBallsInOver - 1) % kBallsInOver;
    return game.text((game.sees("overText") ? "ballImage:" : "playerBallImage:") + std::to_string(slot));
}

std::string batBall(HeadlessGame& game, HitType window) {
    tapInWindow(game, window);
    return awaitBooking(game);
}

std::string missBall(HeadlessGame& game, Timing timing) {
    awaitBall(game);
    // An early miss taps at the limit before the windows, a late one 0.1 units beyond the low end
    // of the Two bar.
    tapWhenPast(game, timing == Timing::Early ? kBeforeTheWindows : barOf(game, HitType::Two).minX - 0.1f);
    return awaitBooking(game);
}

std::string leaveBall(HeadlessGame& game) {
    awaitBall(game);
    return awaitBooking(game);
}

void batUntil(HeadlessGame& game, std::string_view name, HitType window) {
    // A milestone uses up a pass as a ball does, so the limit covers both together.
    for (int ball = 0; ball < kLongestInnings; ++ball) {
        const auto somethingToDo = [&] {
            return game.sees(name) || game.sees("Button_GoAhead") || isBallComing(game);
        };
        require(game.waitUntil(somethingToDo), std::string(name));
        // Looked at before the ball, so that no further ball is played once the node shows.
        if (game.sees(name)) return;
        if (isBallComing(game)) {
            window == HitType::Zero ? leaveBall(game) : batBall(game, window);
        } else {
            game.wait(0.5);
            game.tap("Button_GoAhead");
        }
    }
    // Reached only when all passes are used up without the node, and then it throws.
    require(false, std::string(name));
}

}  // namespace tallowby
