#include <algorithm>
#include <filesystem>
#include <numeric>

#include "bench/rig.h"
#include "collection/bats/catalogue.h"
#include "platform/codecs.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

constexpr int kUpgrades = 60;
/// Unlocked, and given the cards and the coins for its first upgrade before each.
constexpr int kBat = 3;
constexpr int kCards = 30;
constexpr int kPrice = 400;

/// The player's folder moved onto the disk, where each file of a save is synced, as it is on a
/// player's machine.
class OnDisk {
public:
    explicit OnDisk(HeadlessGame& game) : game_(game) {
        const std::string from = game.app().platform().dataFolder().pathOf("device-id");
        game.kill();
        fs::copy(fs::path(from).parent_path(), path_, fs::copy_options::recursive);
        game.options().dataDir = path_.string();
        game.start();
        reachMainPanel(game).wait(2);
    }
    ~OnDisk() {
        game_.kill();
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    HeadlessGame& game_;
    fs::path path_ = fs::temp_directory_path() / ("tallowby-bench-" + secureRandomHex(8));
};

/// The tap that upgrades a bat: its frame, which saves the catalogue and the wallet and asks for the
/// updates that report them, and the frame after, by the end of which the harness has the backend's
/// replies. The player's folder is on the disk.
void UpgradeFrame(benchmark::State& state) {
    Rig rig;
    HeadlessGame& game = rig.game;
    const OnDisk onDisk(game);
    std::vector<double> seconds;
    for (auto _ : state) {
        for (int upgrade = 0; upgrade < kUpgrades; ++upgrade) {
            game.run([] {
                Bat& bat = *BatNGlovesUpgradeManager::instance().findBat(kBat);
                bat.isLock = false;
                bat.currentBatUpgradeLevel = 1;
                bat.currentCards = kCards;
                BatNGlovesUpgradeManager::instance().saveAndStore();
                EconomyManager::instance().AddCoins(kPrice);
            });
            game.wait(1);
            press(game, "OpenBatSystem");
            const std::string name = fmt::format("UpgradeBat:{}", kBat);
            seconds.push_back(secondsFor([&] { game.tap(name); }));
            press(game, "Close_BatNGlovesUpdatePanel");
        }
        std::ranges::sort(seconds);
        state.SetIterationTime(seconds[seconds.size() / 2]);
        state.counters["mean_ms"] =
            std::accumulate(seconds.begin(), seconds.end(), 0.0) / seconds.size() * 1000;
        state.counters["p90_ms"] = seconds[seconds.size() * 9 / 10] * 1000;
    }
}

BENCHMARK(UpgradeFrame)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
