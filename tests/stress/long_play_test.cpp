#include <fmt/core.h>

#include <optional>
#include <vector>

#include "engine/draw/offscreen.h"
#include "stress/live_allocations.h"
#include "stress/long_run.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

constexpr std::int64_t kKibibyte = 1024;

/// The least-squares slope of figures taken once a match.
double growthPerMatch(const std::vector<std::int64_t>& figures) {
    const auto count = static_cast<double>(figures.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t match = 0; match < figures.size(); ++match) {
        const auto x = static_cast<double>(match);
        const auto y = static_cast<double>(figures[match]);
        sumX += x;
        sumY += y;
        sumXY += x * y;
        sumXX += x * x;
    }
    const double spread = count * sumXX - sumX * sumX;
    return spread > 0 ? (count * sumXY - sumX * sumY) / spread : 0;
}

/// Two players who meet again and again, as a long evening of play does.
class LongPlay : public MatchTest {
protected:
    void playMatch() {
        for (HeadlessGame* game : {&ann, &ben}) {
            game->run([] {
                EconomyManager& wallet = EconomyManager::instance();
                wallet.AddEnergy(wallet.maxEnergy() - wallet.energy());
                wallet.AddCoins(kFee);
            });
        }
        startMatch(ann, ben);
        playOut(awaitMatch(ann, ben), HitType::Two, HitType::Zero);
        for (HeadlessGame* game : {&ann, &ben}) {
            game->waitFor("Button_MainMenu");
            game->wait(0.5);
            if (game->sees("LevelUpPanel")) game->tap("Button_ClaimReward");
            goHome(*game);
        }
    }

    /// What the games hold, and the harness around them as the driver has it: its log goes to a sink.
    LiveAllocations heldByTheGames() {
        for (HeadlessGame* game : {&ann, &ben}) {
            game->log().clear();
            game->log().shrink_to_fit();
        }
        return liveAllocations();
    }
};

TEST_F(LongPlay, MatchAfterMatchHoldsNoMoreThanTheFirstFew) {
    // The first matches fill the pools and caches: the coins in flight, the fonts, the pictures.
    constexpr int kWarmUp = 6;
    // Fewer than one block a match: a leak of the smallest kind, one string a match, shows.
    constexpr std::int64_t kSlack = 60;
    const int matches = shortOrLong(8, 100);

    std::optional<Offscreen> annScreen, benScreen;
    if (isLongRun()) {
        // Every frame drawn, as in a window, so that what drawing keeps is counted too.
        annScreen.emplace(ann.app().canvas().pixels());
        benScreen.emplace(ben.app().canvas().pixels());
        ann.betweenFrames = [&] { annScreen->draw(ann.app()); };
        ben.betweenFrames = [&] { benScreen->draw(ben.app()); };
    }
    for (int match = 0; match < kWarmUp; ++match) playMatch();
    const LiveAllocations warm = heldByTheGames();
    std::vector<std::int64_t> liveBytes, resident;
    for (int match = 0; match < matches; ++match) {
        playMatch();
        liveBytes.push_back(heldByTheGames().bytes);
        resident.push_back(residentBytes());
    }
    EXPECT_LE(heldByTheGames().blocks - warm.blocks, kSlack) << "blocks after " << matches << " more matches";
    // What the blocks hold, and what C code and the allocator keep, swing by megabytes from one match to
    // the next as buffers come and go: their trend is for a reader to judge.
    fmt::print(
        "after {} more matches: live bytes {:+.0f} a match (last {:+} KiB), resident {:+.0f} a match "
        "(last {:+} KiB)\n",
        matches, growthPerMatch(liveBytes), (liveBytes.back() - warm.bytes) / kKibibyte,
        growthPerMatch(resident), (resident.back() - resident.front()) / kKibibyte);
}

}  // namespace
}  // namespace tallowby
