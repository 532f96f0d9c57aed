#include "support/kill_sweep.h"

#include <iostream>
#include <ranges>
#include <system_error>

#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "stress/long_run.h"
#include "support/backend_copy.h"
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

/// Frames of a full disk before a kill: enough for the player to have been told.
constexpr int kFramesBeforeTheKill = 10;
/// Frames of a full disk before room returns: long enough for the game to have tried again to save,
/// at 20 frames a second.
constexpr int kFullFrames = 80;
/// For a save that waited for room to be tried again.
constexpr double kRetrySeconds = 4;

/// What a commit throws on a disk that takes no more.
void noRoom(std::string_view) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "no room left");
}

DataFolder& dataFolderOf(HeadlessGame& game) {
    return game.app().platform().dataFolder();
}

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

/// Plays the flow up to that frame, after each frame telling `between` the frame's number; gives
/// whether the flow came that far.
bool playUpTo(int lastFrame, HeadlessGame& game, const KillableFlow& flow,
              const std::function<void(int)>& between) {
    int frame = 0;
    const auto interrupt = [&] {
        between(frame);
        if (frame++ == lastFrame) throw Interrupted{};
    };
    try {
        interrupt();
        game.betweenFrames = interrupt;
        flow.play(game);
    } catch (const Interrupted&) {
        // The flow has come as far as it should.
        game.betweenFrames = {};
        return true;
    }
    game.betweenFrames = {};
    return false;
}

/// Plays the flow up to that frame, and kills it there in that way.
void killAfter(int lastFrame, Death death, HeadlessGame& game, const KillableFlow& flow) {
    playUpTo(lastFrame, game, flow, [&](int frame) {
        if (death == Death::Unheard && frame == lastFrame - 1) game.net(false);
    });
    if (death == Death::AfterAPause) game.pause();
    game.kill();
}

/// Plays the flow up to that frame, and kills it inside that frame's commit after so many of its
/// steps. Gives whether the commit had that many.
bool killInsideTheCommit(int lastFrame, int steps, HeadlessGame& game, const KillableFlow& flow) {
    bool stopped = false;
    playUpTo(lastFrame, game, flow, [&](int frame) {
        if (frame != lastFrame - 1) return;
        DataFolder& folder = dataFolderOf(game);
        folder.setCommitSeam([&folder, &stopped, steps, done = 0](std::string_view) mutable {
            if (done++ < steps) return;
            stopped = true;
            folder.freeze();
            throw std::runtime_error("killed inside the commit");
        });
    });
    game.kill();
    return stopped;
}

/// Fills the disk after that frame, and kills the game while it is full.
void killWhileFull(int firstFrame, HeadlessGame& game, const KillableFlow& flow) {
    playUpTo(firstFrame + kFramesBeforeTheKill, game, flow, [&](int frame) {
        if (frame == firstFrame - 1) dataFolderOf(game).setCommitSeam(noRoom);
    });
    // The flow may have ended with the frame that filled the disk.
    game.frame();
    EXPECT_TRUE(dataFolderOf(game).trouble());
    EXPECT_TRUE(game.sees("SaveNotice")) << "the player was not told that his progress is not saved";
    game.kill();
}

/// Fills the disk after that frame for a while, then makes room and lets the flow play on.
void fillForAWhile(int firstFrame, HeadlessGame& game, const KillableFlow& flow) {
    game.betweenFrames = [&, frame = 0]() mutable {
        if (frame == firstFrame - 1) dataFolderOf(game).setCommitSeam(noRoom);
        if (frame == firstFrame - 1 + kFullFrames) dataFolderOf(game).setCommitSeam({});
        ++frame;
    };
    flow.play(game);
    game.betweenFrames = {};
    dataFolderOf(game).setCommitSeam({});
    game.wait(kRetrySeconds);
    EXPECT_FALSE(game.sees("SaveNotice"));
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

Holdings sweepCommitKills(const KillableFlow& flow) {
    HeadlessGame& undisturbed = flow.arrange();
    const std::vector<int> points = rehearse(undisturbed, flow);
    undisturbed.kill();
    const Holdings expected = holdingsOnReturn(undisturbed, flow);
    EXPECT_GT(points.size(), 1u) << "the flow saved nothing";

    KillableFlow checked = flow;
    checked.check = [&](HeadlessGame& game) {
        flow.check(game);
        EXPECT_EQ(backendCopyOf(game), deviceCopyOf(game)) << "the device and the backend disagree";
    };
    int kills = 0;
    const auto expectTheSame = [&](HeadlessGame& game) {
        EXPECT_EQ(holdingsOnReturn(game, checked), expected);
        ++kills;
    };
    for (const int lastFrame : points | std::views::drop(1)) {
        for (int steps = 0;; ++steps) {
            HeadlessGame& game = flow.arrange();
            SCOPED_TRACE(fmt::format("killed after step {} of the commit of frame {}", steps, lastFrame));
            const bool stopped = killInsideTheCommit(lastFrame, steps, game, flow);
            expectTheSame(game);
            if (!stopped) break;
        }
        {
            HeadlessGame& game = flow.arrange();
            SCOPED_TRACE(fmt::format("killed with the disk full from frame {}", lastFrame));
            killWhileFull(lastFrame, game, flow);
            expectTheSame(game);
        }
        HeadlessGame& game = flow.arrange();
        SCOPED_TRACE(fmt::format("the disk full for a while from frame {}", lastFrame));
        fillForAWhile(lastFrame, game, flow);
        expectTheSame(game);
    }
    std::cout << kills << " kills inside commits and on a full disk\n";
    return expected;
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
