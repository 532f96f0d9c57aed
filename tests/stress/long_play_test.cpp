#include <optional>

#include "engine/draw/offscreen.h"
#include "stress/live_allocations.h"
#include "stress/long_run.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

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
    std::int64_t heldByTheGames() {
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
    const std::int64_t warm = heldByTheGames();
    for (int match = 0; match < matches; ++match) playMatch();
    EXPECT_LE(heldByTheGames() - warm, kSlack) << "blocks after " << matches << " more matches";
}

}  // namespace
}  // namespace tallowby
