#pragma once

#include "collection/bags/bag_slot_manager.h"
#include "contracts/scenes.h"
#include "player/profile/player_profile_manager.h"
#include "support/match_steps.h"
#include "support/services_test.h"

namespace tallowby {

/// Two players on unlike devices, who meet in the first lobby. Ann bats first.
class MatchTest : public ServicesTest {
protected:
    using ServicesTest::ServicesTest;

    static constexpr int kFee = 100;
    static constexpr int kPrize = 200;

    /// What a player has gained since he arrived. A match and its rematch offer end before any
    /// energy has refilled.
    struct Gains {
        int coins = 0;
        int energy = 0;
        int bags = 0;

        bool operator==(const Gains&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Gains& gains) {
            return out << gains.coins << " coins, " << gains.energy << " energy, " << gains.bags << " bags";
        }
    };

    void meet() {
        startMatch(ann, ben);
        awaitMatch(ann, ben);
    }

    /// Returns in the frame in which Ann's result opens.
    void playToResult(HitType annPlays = HitType::Two, HitType benPlays = HitType::Zero) {
        meet();
        playOut({ann, ben}, annPlays, benPlays);
        ann.waitFor("GameOverPanel");
    }

    /// Ann has won, and both can see the rematch button.
    void playToOffer() {
        playToResult();
        ann.waitFor("Button_Rematch");
        ann.wait(0.5);
    }

    static void goHome(HeadlessGame& game) {
        game.waitFor("Button_MainMenu");
        game.wait(0.5);
        game.tap("Button_MainMenu");
        settle(game);
    }

    static void killAndReturn(HeadlessGame& game) {
        game.kill();
        game.start();
        settle(game);
    }

    Gains gainsOf(HeadlessGame& game) const {
        const BagSlots& slots = game.run(BagSlotManager::find)->slots();
        return {walletOf(game).coins() - startingCoins_, walletOf(game).energy() - walletOf(game).maxEnergy(),
                static_cast<int>(std::ranges::count_if(slots, &BagSlot::holdsBag))};
    }

    static CareerTotals careerOf(HeadlessGame& game) {
        return game.run(PlayerProfileManager::find)->career();
    }

    HeadlessGame& ann = arrive();
    HeadlessGame& ben = arrive({.seed = 2, .pixels = {1024, 768}, .fps = 47});

private:
    const int startingCoins_ = walletOf(ann).coins();
};

}  // namespace tallowby
