#include "support/kill_sweep.h"

#include <iostream>

#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "stress/long_run.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

/// For whatever a start sets going to land.
constexpr double kAftermathSeconds = 2;

enum class Death { Sudden, AfterAPause, Unheard };
constexpr std::pair<Death, std::string_view> kDeaths[] = {{Death::Sudden, "killed"},
                                                          {Death::AfterAPause, "paused and killed"},
                                                          {Death::Unheard, "cut off and killed"}};

struct Interrupted {};

std::string diskOf(HeadlessGame& game) {
    const DataFolder& folder = game.app().platform().dataFolder();
    return folder.read("preferences.json").value_or("") + folder.read(SaveLoad::kFileName).value_or("");
}

void comeBack(HeadlessGame& game) {
    game.start();
    reachMainPanel(game).wait(kAftermathSeconds);
}

/// From a game just killed. The second kill shows whatever the first start paid without noting
/// that it had.
Holdings holdingsOnReturn(HeadlessGame& game, const KillableFlow& flow) {
    comeBack(game);
    flow.catchUp(game);
    game.kill();
    comeBack(game);
    const Holdings held = Holdings::of(game);
    flow.check(game);
    game.kill();
    return held;
}

/// Plays the whole flow, and gives the numbers of the frames after which to kill it: each frame that
/// changed the disk, as a kill leaves nothing else behind. The long run also takes each frame in
/// which the game did anything that it logged, such as a request or a packet that the server may
/// have had, and the frame after it. A frame in which nothing happened at all, as a countdown runs,
/// is the frame before it over again.
std::vector<int> rehearse(HeadlessGame& game, const KillableFlow& flow) {
    std::vector<int> points{0};
    std::string disk = diskOf(game);
    std::size_t logged = game.log().size();
    game.betweenFrames = [&, frame = 0, wasBusy = false]() mutable {
        const std::string before = std::exchange(disk, diskOf(game));
        const bool busy = std::exchange(logged, game.log().size()) != logged;
        ++frame;
        if (disk != before || (isLongRun() && (busy || wasBusy))) points.push_back(frame);
        wasBusy = busy;
    };
    flow.play(game);
    game.betweenFrames = {};
    return points;
}

/// Plays the flow up to that frame, and kills it there in that way.
void killAfter(int lastFrame, Death death, HeadlessGame& game, const KillableFlow& flow) {
    int frame = 0;
    const auto interrupt = [&] {
        if (death == Death::Unheard && frame == lastFrame - 1) game.net(false);
        if (frame++ == lastFrame) throw Interrupted{};
    };
    try {
        interrupt();
        game.betweenFrames = interrupt;
        flow.play(game);
    } catch (const Interrupted&) {
        // The flow has come as far as it should.
    }
    game.betweenFrames = {};
    if (death == Death::AfterAPause) game.pause();
    game.kill();
}

void killAtEach(const std::vector<int>& points, const KillableFlow& flow,
                const std::function<void(HeadlessGame& killed)>& aftermath) {
    EXPECT_GT(points.size(), 1u) << "the flow saved nothing";
    for (const auto& [death, how] : kDeaths) {
        for (const int lastFrame : points) {
            HeadlessGame& game = flow.arrange();
            SCOPED_TRACE(fmt::format("{} after frame {}, seed {}", how, lastFrame, game.options().seed));
            killAfter(lastFrame, death, game, flow);
            aftermath(game);
        }
    }
    std::cout << points.size() * std::size(kDeaths) << " kills\n";
}

}  // namespace

Holdings Holdings::of(HeadlessGame& game) {
    return game.run([] {
        const EconomyManager& wallet = EconomyManager::instance();
        const CareerTotals career = PlayerProfileManager::instance().career();
        return Holdings{
            .coins = wallet.coins(),
            .diamonds = wallet.diamonds(),
            .energy = wallet.energy(),
            .level = wallet.level(),
            .xp = wallet.masterXp(),
            .bags = static_cast<int>(
                std::ranges::count_if(BagSlotManager::instance().slots(), &BagSlot::holdsBag)),
            .gamesWon = career.matchesWon + career.challengesCleared,
            .runs = career.multiplayerRuns + career.challengeRuns,
            .catalogue = BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer(),
        };
    });
}

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format(
               "{} coins, {} diamonds, {} energy, level {} and {} XP, {} bags, {} wins, {} runs, bats {:x}",
               held.coins, held.diamonds, held.energy, held.level, held.xp, held.bags, held.gamesWon,
               held.runs, std::hash<std::string>{}(held.catalogue));
}

Holdings sweepKills(const KillableFlow& flow) {
    HeadlessGame& undisturbed = flow.arrange();
    const std::vector<int> points = rehearse(undisturbed, flow);
    undisturbed.kill();
    const Holdings expected = holdingsOnReturn(undisturbed, flow);
    killAtEach(points, flow, [&](HeadlessGame& game) { EXPECT_EQ(holdingsOnReturn(game, flow), expected); });
    return expected;
}

void forEachKill(const KillableFlow& flow, const std::function<void(HeadlessGame& killed)>& aftermath) {
    HeadlessGame& rehearsal = flow.arrange();
    const std::vector<int> points = rehearse(rehearsal, flow);
    rehearsal.kill();
    killAtEach(points, flow, aftermath);
}

}  // namespace tallowby
