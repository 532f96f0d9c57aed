/*
 * Gives the collection tests a launched game on the main panel and short ways to read and change
 * what the player owns. Reads and changes go through the managers inside the running game, so the
 * screens under test work on the same wallet, slots and bats. Readers hand back copies: a slot or
 * bat fetched earlier doesn't follow later changes and has to be fetched again.
 */
#pragma once

#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "player/wallet/economy_manager.h"
#include "support/menu_steps.h"

namespace tallowby {

/// A returning player on the main panel, with the server's starting wallet and bag configuration.
class CollectionTest : public GameTest {
protected:
    static constexpr int kCoins = 3000;
    static constexpr int kDiamonds = 50;
    /// Long enough for a panel to ease into its place.
    static constexpr double kSettle = 0.6;

    HeadlessGame& arrive(GameSetup setup = {}) {
        return reachMainPanel(launch(returningPlayer(std::move(setup))));
    }

    static void killAndReturn(HeadlessGame& game) {
        // The same game object is started again, so a test's reference to it stays good across the
        // kill.
        game.kill();
        game.start();
        reachMainPanel(game);
    }

    static void press(HeadlessGame& game, std::string_view button) {
        game.tap(button);
        game.wait(kSettle);
    }

    static int coinsOf(HeadlessGame& game) {
        return game.run([] { return EconomyManager::instance().coins(); });
    }
    static int diamondsOf(HeadlessGame& game) {
        return game.run([] { return EconomyManager::instance().diamonds(); });
    }
    static BagSlot slotOf(HeadlessGame& game, int slotId) {
        return game.run([&] { return BagSlotManager::instance().slots()[slotId]; });
    }
    static Bat batOf(HeadlessGame& game, int batId) {
        // The result of findBat is dereferenced unchecked, so the id must be in the catalogue.
        return game.run([&] { return *BatNGlovesUpgradeManager::instance().findBat(batId); });
    }

    static void giveBag(HeadlessGame& game, int kind, int lobby) {
        game.run([&] { BagSlotManager::instance().AssignChestToInventory(kind, lobby); });
    }
    static void setCoins(HeadlessGame& game, int coins) {
        game.run([&] {
            EconomyManager& wallet = EconomyManager::instance();
            // Takes out whatever is there before adding, so the wallet ends at exactly `coins`,
            // whether it held more or less.
            wallet.TempReduceCoins(wallet.coins());
            wallet.AddCoins(coins);
        });
    }
    static void setBat(HeadlessGame& game, int batId, bool isLock, int level, int cards) {
        game.run([&] {
            Bat& bat = *BatNGlovesUpgradeManager::instance().findBat(batId);
            bat.isLock = isLock;
            bat.currentBatUpgradeLevel = level;
            bat.currentCards = cards;
            // The fields above change only the live bat; this call puts the change into storage as
            // well.
            BatNGlovesUpgradeManager::instance().saveAndStore();
        });
    }

    /// The texts of all visible nodes of that name, from left to right.
    static std::vector<std::string> textsOf(HeadlessGame& game, std::string_view name) {
        // A multimap sorts by the left edge and keeps nodes that share one, where a map would drop
        // the second.
        std::multimap<float, std::string> byPlace;
        for (const NodeReport& node : game.look()) {
            if (node.name == name) byPlace.emplace(node.bounds.origin.x, node.text);
        }
        std::vector<std::string> texts;
        for (const auto& [x, text] : byPlace) texts.push_back(text);
        return texts;
    }

    long timesLogged(const HeadlessGame& game, std::string_view event) const {
        // Held in a local so that begin and end belong to the same vector.
        const std::vector<std::string> names = eventNamesOf(game);
        return std::count(names.begin(), names.end(), event);
    }
};

}  // namespace tallowby
