/*
 * Plays two games at random against one server on a simulated clock, and checks after each round
 * of moves that no step was dropped, time runs and no balance is negative. A sitting is a chain of
 * spells: each gives both monkeys a mood, and between spells startAfresh() may lead them home and
 * send them on an errand or into a match together. A broken rule throws, which ends the sitting,
 * and the test body reports it with the seed and both diaries. The random choices here and in the
 * monkeys start from the sitting's seed.
 */
#include <fmt/ranges.h>

#include <iostream>

#include "contracts/scenes.h"
#include "player/config/json_data_handler.h"
#include "player/wallet/economy_manager.h"
#include "stress/long_run.h"
#include "stress/random_play/monkey.h"
#include "stress/random_play/way_out.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

/// One hour each in the long run.
constexpr std::uint64_t kSittings = 24;
constexpr double kShortSeconds = 200;
constexpr double kLongSeconds = 3600;

// Values that appear twice are drawn twice as often, here and in the tables below: 15 and 20 each
// hold two of the eight places.
constexpr int kFrameRates[] = {12, 15, 15, 20, 20, 24, 30, 60};
constexpr float kFidgets[] = {0, 0.02f, 0.1f, 0.5f, 1, 1};
constexpr float kMishaps[] = {0, 0, 0.004f, 0.03f};
/// The slowest outlasts every time-out of a match.
constexpr float kRecoveries[] = {0.3f, 0.08f, 0.08f, 0.005f};
constexpr double kJumpSeconds[] = {3, 30, 600, 4 * 3600, 30 * 3600};

/// The buttons that lead from the main panel to where a spell begins.
using Errand = std::array<std::string_view, 3>;
constexpr Errand kToAMatch{"Button_Multiplayer", "TranslateEnergy:0", "Button_Play_MultiPlayer"};
constexpr Errand kErrands[] = {
    {},
    {"Button_Challenge", "TranslateEnergy"},
    {"Button_Challenge", "TranslateEnergy"},
    {"Button_PlayOff", "SelectOversSecation:2", "Button_Play_PlayOff"},
    {"ClickOnBag:0", "BagOpen"},
    {"OpenBatSystem"},
    {"RewardAdsCoin"},
    {"Button_OpenEnergyFillPopup"},
};

// Throws rather than recording a failure, so that play stops at the first broken rule and the
// diaries still end with the moves that led to it.
void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void checkInvariants(HeadlessGame& game) {
    // Asked before the running check, so that it also covers a game that has just been stopped.
    require(game.droppedSteps() == 0, "a step was dropped");
    if (!game.isRunning()) return;
    require(game.app().time().scale == 1 || game.sees("SecondFTUE"),
            "time stands still outside the tutorial");
    game.run([] {
        const EconomyManager* wallet = EconomyManager::find();
        if (!wallet) return;
        const int least =
            std::min({wallet->coins(), wallet->diamonds(), wallet->energy(), wallet->masterXp()});
        // One check covers all four: 50 coins, 0 diamonds, 3 energy and 10 XP give a least of 0,
        // which passes.
        require(least >= 0, "a balance is negative");
    });
}

/// A forced one bars the lobbies, and leaves the player only the top bar's panels.
void announceUpdate(HeadlessGame& game, bool forced) {
    if (!game.isRunning()) return;
    JsonDataHandler* config = game.run(JsonDataHandler::find);
    if (config) config->GetUpdateData() = {99, 1, forced, "New!", "http://localhost/"};
}

/// Two monkeys, each with a game, on one server and one clock. They play in spells of one mood, and
/// between spells must now and then find their way home.
class RandomPlay : public GameTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    // Doubling the seed keeps the monkeys of different sittings apart: seed 3 gives 6 and 7, seed
    // 4 gives 8 and 9.
    RandomPlay() : one_(launch(anySetup()), 2 * seed_), other_(launch(anySetup()), 2 * seed_ + 1) {}

    void playFor(double seconds) {
        while (playedSeconds() < seconds) {
            // A new start is rarer while both are in a match, so that more matches are played to
            // their end.
            if (oneIn(areInAMatch() ? 12 : 3)) startAfresh();
            playSpell();
        }
        goHome();
    }

    /// Which controls there were, and which of them were pressed.
    void printReach() {
        std::map<std::string, int> presses = one_.presses();
        for (const auto& [family, count] : other_.presses()) presses[family] += count;
        std::cout << fmt::format("played {:.0f} s with {} matches\npressed:", playedSeconds(), matches_);
        for (const auto& [family, count] : presses) std::cout << ' ' << family;
        std::cout << fmt::format("\nbuilt: {}\n", fmt::join(built_, " "));
    }

    std::string story() {
        return fmt::format("seed {}, at {:.2f} s\nOne monkey:\n{}The other:\n{}", seed_,
                           simulation.clock().steadySeconds(), one_.diary(), other_.diary());
    }

private:
    bool oneIn(int times) { return random_.range(0, times) == 0; }
    // Leaves out the time that jumpInTime() skipped, so a jump does not use up the sitting. If 700
    // s have passed on the clock and 600 of them were a jump, 100 s were played.
    double playedSeconds() { return simulation.clock().steadySeconds() - skippedSeconds_; }

    GameSetup anySetup() {
        const GameSetup setup{.seed = static_cast<std::uint64_t>(random_.range(1, INT_MAX)),
                              .fps = random_.pick(kFrameRates),
                              .dev = oneIn(3),
                              .offline = oneIn(8)};
        return oneIn(2) ? setup : returningPlayer(setup);
    }

    void playSpell() {
        const Mood moods[] = {anyMood(), anyMood()};
        // The moods last for the whole spell, 10 to 40 seconds when a match is meant and up to 90
        // otherwise.
        const double end = playedSeconds() + random_.between(10, isMatchMeant_ ? 40 : 90);
        const float longestPause = oneIn(3) ? 0.1f : 0.6f;
        while (playedSeconds() < end) {
            one_.move(moods[0]);
            other_.move(moods[1]);
            simulation.wait(random_.between(0, longestPause));
            if (oneIn(1500)) jumpInTime();
            if (oneIn(6000)) restartServer();
            announce();
            observe();
        }
    }

    // The calm mood names only two fields. The others keep their defaults, a zeal of 1 and a
    // recovery of 0.08.
    Mood anyMood() {
        // A match comes to its end, and an innings to its fifty, only while they behave.
        if (isMatchMeant_ ? !oneIn(6) : oneIn(6)) return {.fidget = 0.01f, .mishap = 0.001f};
        return {random_.pick(kFidgets), random_.pick(kMishaps), oneIn(4) ? 0.f : 1.f,
                random_.pick(kRecoveries)};
    }

    void observe() {
        for (Monkey* monkey : {&one_, &other_}) checkInvariants(monkey->game());
        HeadlessGame& game = one_.game();
        // exchange stores the present scene and returns the one before, so the lines below run
        // only when the scene has changed. That counts a match once, on entry, however many rounds
        // it lasts. Only the first monkey's game is watched.
        if (!game.isRunning() || std::exchange(scene_, game.scene()) == game.scene()) return;
        matches_ += scene_ == scene::kMultiplayer;
        noteBuiltControls(game, built_);
    }

    void jumpInTime() {
        const double seconds = random_.pick(kJumpSeconds);
        ManualClock& clock = simulation.clock();
        // Setting the wall clock back leaves the steady clock alone, so nothing is added to the
        // skipped seconds. The jump forward below moves the steady clock and must be added, or
        // playedSeconds() would count it as play.
        if (oneIn(4))
            return clock.setUtcMillis(clock.utcMillis() - static_cast<std::int64_t>(seconds * 1000));
        clock.advance(seconds);
        skippedSeconds_ += seconds;
    }

    void goHome() {
        for (Monkey* monkey : {&one_, &other_}) findWayOut(monkey->game());
        observe();
    }

    bool areInAMatch() {
        return std::ranges::all_of(std::array{&one_, &other_}, [](Monkey* monkey) {
            HeadlessGame& game = monkey->game();
            return game.isRunning() && game.scene() == scene::kMultiplayer;
        });
    }

    /// Forced only while no match is meant.
    void announce() {
        // Called in every round, because announceUpdate() does nothing while the game is down: one
        // that comes back is told in the next round.
        if (isUpdateOut_) announceUpdate(one_.game(), !isMatchMeant_);
    }

    /// Chance alone would seldom bring both into one lobby at one time.
    void startAfresh() {
        isMatchMeant_ = oneIn(3);
        // Must follow the choice above: it lifts a forced update before the monkeys set out for a
        // lobby.
        announce();
        for (Monkey* monkey : {&one_, &other_}) {
            findWayOut(monkey->game());
            if (isMatchMeant_ || oneIn(2)) monkey->tryPress("ConnectButton");
        }
        // A second loop, so that both have had their turn at connecting before either is sent on.
        // The way out is sought again because that press may have opened something.
        for (Monkey* monkey : {&one_, &other_}) {
            findWayOut(monkey->game());
            if (isMatchMeant_ || oneIn(2)) monkey->enrich();
            if (!isMatchMeant_ && oneIn(3)) monkey->impoverish();
            for (const std::string_view step : isMatchMeant_ ? kToAMatch : random_.pick(kErrands))
                monkey->tryPress(step);
        }
    }

    const std::uint64_t seed_ = firstSeed() + GetParam();
    // Members are initialised in the order they are declared. The seed and this generator must
    // stand above the monkeys, whose setups are drawn from it in the constructor.
    Random random_{seed_};
    Monkey one_;
    Monkey other_;
    const bool isUpdateOut_ = oneIn(3);
    bool isMatchMeant_ = false;
    double skippedSeconds_ = 0;
    int matches_ = 0;
    std::string scene_;
    std::set<std::string> built_;
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysHasAWayOut) {
    // At once, since a crash leaves no time to say it.
    std::cout << "seed " << firstSeed() + GetParam() << std::endl;
    try {
        playFor(shortOrLong(kShortSeconds, kLongSeconds));
    } catch (const std::exception& error) {
        // The story is put together here, while the fixture and both diaries are still alive.
        ADD_FAILURE() << error.what() << '\n' << story();
    }
    if (isLongRun()) printReach();
}

// The parameter is added to the first seed: from 1 the sittings use seeds 1 to 24, and a
// TALLOWBY_SEED of 25 goes on with 25 to 48.
INSTANTIATE_TEST_SUITE_P(Sitting, RandomPlay, testing::Range<std::uint64_t>(0, kSittings));

}  // namespace
}  // namespace tallowby
