/*
 * Checks that reminders exist only while the player is away and only for waits that are still
 * running. The fixture starts the coin, energy and bag clocks, then reads the game's notification
 * file back and measures each due time against the simulated clock, so the expected minutes are
 * exact.
 */
#include "collection/bags/bag_slot_manager.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notifications : public ServicesTest {
protected:
    /// Each as its channel and the whole minutes until it is due.
    std::vector<std::string> scheduled(const HeadlessGame& game) {
        std::vector<std::string> all;
        for (const JsonReader& entry : JsonReader::parse(folderOf(game).read("notifications.json")).items()) {
            const DateTime due = DateTime::parse(entry["fireTime"].text()).value();
            all.push_back(fmt::format("{} {:.0f}", entry["channel"].text(),
                                      due.secondsSince(simulation.clock().localNow()) / 60));
        }
        return all;
    }

    /// Starts all three clocks: 180 minutes of coins, 6 of energy and a bag of 30.
    HeadlessGame& arriveWaiting() {
        HeadlessGame& game = arrive();
        // Collecting the coins, spending energy and unlocking a bag each start one wait; a new
        // game has none of them running.
        game.tap("CollectCoin");
        game.run([&] {
            walletOf(game).ReduceEnergy(2);
            BagSlotManager& bags = BagSlotManager::instance();
            for (const int kind : {0, 1}) bags.AssignChestToInventory(kind, 0);
            bags.startUnlocking(1);
        });
        return game;
    }
};

TEST_F(Notifications, ArePendingOnlyWhileThePlayerIsAway) {
    HeadlessGame& game = arriveWaiting();
    const auto allThree = ElementsAre("Coin 180", "EnergyFull 6", "KitBag 30");
    game.pause();
    EXPECT_THAT(scheduled(game), allThree);
    game.resume();
    EXPECT_THAT(scheduled(game), IsEmpty());
    // Quitting has to leave the same three behind as pausing, and the next start has to clear them
    // again.
    game.quit();
    EXPECT_THAT(scheduled(game), allThree);
    game.start();
    EXPECT_THAT(scheduled(settle(game)), IsEmpty());
}

TEST_F(Notifications, NothingThatIsReadyAlreadyGetsOne) {
    HeadlessGame& game = arrive();
    game.pause();
    EXPECT_THAT(scheduled(game), IsEmpty());
}

TEST_F(Notifications, OneThatFallsDueWhileMinimisedIsShownOnce) {
    HeadlessGame& game = arriveWaiting();
    game.pause();
    // Three naps of 4 minutes make 12. The energy falls due at 6, within the second nap, so the
    // third would reveal a repeated notice. The others have 180 - 12 = 168 and 30 - 12 = 18
    // minutes left.
    for (int nap = 0; nap < 3; ++nap) {
        game.wait(4 * 60);
        game.app().idle();
    }
    EXPECT_THAT(game.notices(), ElementsAre("Energy is full!"));
    EXPECT_THAT(scheduled(game), ElementsAre("Coin 168", "KitBag 18"));
}

}  // namespace
}  // namespace tallowby
