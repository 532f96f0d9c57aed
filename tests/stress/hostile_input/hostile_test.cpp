/*
 * Runs seeded rounds in which games play at random while their input is mutated, and reports a
 * round that throws without giving up the seeds after it. A round draws its choices from the
 * shared random generator, so the order of calls decides what a seed does. Players come from the
 * join functions, go through the menu by way of a fresh monkey for each screen, and have their
 * health checked along the way. At the end of a round they are killed and forgotten.
 */
#include "stress/hostile_input/hostile_test.h"

#include <iostream>

#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "contracts/request_entry.h"
#include "player/wallet/economy_manager.h"
#include "stress/long_run.h"
#include "stress/random_play/monkey.h"
#include "stress/random_play/way_out.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

constexpr int kFramesPerSecond = 15;
constexpr double kSecondsBetweenMoves = 0.4;
/// Drawing is most of what a round costs.
constexpr Vec2 kPixels{320, 180};

struct Screen {
    std::vector<std::string_view> route;
    /// Of random play there.
    double seconds;
    Mood mood{.fidget = 1};
};

// The buttons of a route are pressed in order, and then random play goes on for the given seconds,
// with a move every 0.4. One second gives three moves, at 0, 0.4 and 0.8; zero seconds gives none.
// The last entry replaces the fidgeting mood by the default one, as it plays a Challenge.
const Screen kScreens[] = {
    {{"CollectCoin"}, 0},
    {{"OpenProfileDataPanel"}, 1},
    {{"OpenLeaderBoardPanel"}, 1},
    {{"Button_OpenEnergyFillPopup"}, 1},
    {{"ClickOnBag:0", "UnlockBag"}, 1},
    {{"ClickOnBag:1", "BagReadyToOpen", "BagOpen", "OpenBag", "OpenBag", "OpenBag"}, 1},
    {{"OpenBatSystem", "UpgradeBat:0"}, 2},
    {{"Button_Multiplayer", "TranslateEnergy:0"}, 0},
    {{"Button_Challenge", "TranslateEnergy"}, 30, Mood()},
};

void giveSomeProgress() {
    EconomyManager& wallet = EconomyManager::instance();
    // Asks for the requirement anew in each pass, as it may differ from level to level.
    for (int level = 1; level < 4; ++level) wallet.AddXp(wallet.nextLevelXPRequire());
    wallet.AddCoins(50'000);
    wallet.AddDiamonds(500);
    wallet.ReduceEnergy(1);
    for (int kind = 0; kind < kBagKinds; ++kind)
        BagSlotManager::instance().AssignChestToInventory(kind, kind);
    for (Bat& bat : BatNGlovesUpgradeManager::instance().batsData) bat.addCards(20);
    BatNGlovesUpgradeManager::instance().saveAndStore();
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FTUE_COMPLETED);
}

void draw(HeadlessGame& game) {
    if (game.isRunning()) Offscreen(game.app().canvas().pixels()).draw(game.app());
}

/// Gives the buttons of the route that were out of reach.
std::string visit(HeadlessGame& game, const Screen& screen, std::uint64_t seed) {
    Monkey monkey(game, seed);
    std::string missed;
    for (const std::string_view button : screen.route) {
        monkey.tryPress(button);
        // Compares families rather than full names, as the monkey notes its presses that way. A
        // button that was missed does not end the visit: the rest of the route is still tried.
        if (!monkey.presses().contains(familyOf(button))) missed.append(button).append(" ");
    }
    draw(game);
    for (double played = 0; played < screen.seconds; played += kSecondsBetweenMoves) {
        monkey.move(screen.mood);
        game.wait(kSecondsBetweenMoves);
    }
    draw(game);
    return missed;
}

}  // namespace

void HostileInput::playRounds(int inShortRun, int inLongRun, const std::function<void()>& round) {
    int mutated = 0;
    for (const std::uint64_t seed : seeds(inShortRun, inLongRun)) {
        // At once, since a crash leaves no time to say it.
        std::cout << "seed " << seed << std::endl;
        // Seeded before the round makes any choice, so that a seed repeats the same draws. The new
        // proxy has no choice set yet, so players can be prepared on untouched replies until the
        // round calls for tampering.
        random = Random(seed);
        proxy_.emplace(serverAddress(), seed);
        try {
            round();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\nMutated:\n" << proxy_->diary();
        }
        mutated += proxy_->mutatedCount();
        // Empties the list before the next round. The games are stopped here, while the proxy they
        // talk to still exists; the next round replaces it.
        for (HeadlessGame* game : std::exchange(players_, {})) {
            if (game->isRunning()) game->kill();
            game->log().clear();
            game->errors().clear();
        }
    }
    if (mutated > 0) std::cout << mutated << " messages were mutated\n";
}

HeadlessGame& HostileInput::join(GameSetup setup, const std::string& server) {
    // The doubled braces are fmt's escape for single ones, so the result is a JSON object with the
    // server's address.
    setup.settings = fmt::format(R"({{"server": "{}"}})", server);
    setup.seed = anySeed();
    setup.pixels = kPixels;
    setup.fps = kFramesPerSecond;
    return *players_.emplace_back(&launch(setup));
}

HeadlessGame& HostileInput::newcomer() {
    return join(oneIn(4) ? GameSetup() : returningPlayer(), proxy().address());
}

HeadlessGame& HostileInput::veteran(const std::string& server) {
    HeadlessGame& game = reachMainPanel(join(returningPlayer(), server));
    game.run(giveSomeProgress);
    findWayOut(game);
    return game;
}

HeadlessGame& HostileInput::victim() {
    return veteran(proxy().address());
}

HeadlessGame& HostileInput::bystander() {
    return veteran(serverAddress());
}

void HostileInput::tamperWith(std::string text, float share) {
    // Captures by value, since the proxy keeps the function after this call returns. Each call
    // replaces the choice before it, so two texts are not tampered with together.
    proxy().tamper([=](std::string_view subject) { return subject.find(text) == subject.npos ? 0 : share; });
}

std::string HostileInput::tour(HeadlessGame& game) {
    std::string missed;
    findWayOut(game);
    for (const Screen& screen : kScreens) {
        missed += visit(game, screen, anySeed());
        findWayOut(game);
        checkHealth(game);
    }
    return missed;
}

void HostileInput::visitSomeScreen(HeadlessGame& game) {
    const Screen& screen = random.pick(kScreens);
    visit(game, screen, anySeed());
}

void HostileInput::playBoth(HeadlessGame& one, HeadlessGame& other, double seconds) {
    Monkey monkeys[] = {{one, anySeed()}, {other, anySeed()}};
    const double end = simulation.clock().steadySeconds() + seconds;
    // Both monkeys move before the one shared wait, so neither game gets ahead of the other.
    while (simulation.clock().steadySeconds() < end) {
        for (Monkey& monkey : monkeys) monkey.move({});
        simulation.wait(kSecondsBetweenMoves);
    }
    for (HeadlessGame* game : {&one, &other}) {
        draw(*game);
        checkHealth(*game);
    }
}

void HostileInput::checkHealth(HeadlessGame& game) {
    if (game.droppedSteps() > 0) throw std::runtime_error("a step was dropped");
    // Dropped steps count even for a game that has stopped, but its wallet can be read only while
    // it runs.
    if (!game.isRunning()) return;
    game.run([] {
        const EconomyManager* wallet = EconomyManager::find();
        if (!wallet) return;
        const int least = std::min(
            {wallet->coins(), wallet->diamonds(), wallet->energy(), wallet->maxEnergy(), wallet->masterXp()});
        if (least < 0) throw std::runtime_error("a balance is negative");
    });
}

// The tour steps over what it cannot press, so a renamed button would quietly shorten it.
TEST_F(HostileInput, TheTourOfASoundGameMissesNothing) {
    playRounds(1, 1, [this] { EXPECT_EQ(tour(bystander()), ""); });
}

}  // namespace tallowby
