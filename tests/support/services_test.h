#pragma once

#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "support/menu_steps.h"

namespace tallowby {

/// A returning player on the main panel, with the server's configuration in and the ads loaded.
class ServicesTest : public GameTest {
protected:
    using GameTest::GameTest;

    HeadlessGame& arrive(const GameSetup& setup = {}) { return settle(launch(returningPlayer(setup))); }

    static HeadlessGame& settle(HeadlessGame& game) {
        reachMainPanel(game).wait(1);
        return game;
    }

    static AllAdsController& adsOf(HeadlessGame& game) { return *game.run(AllAdsController::find); }
    static EconomyManager& walletOf(HeadlessGame& game) { return *game.run(EconomyManager::find); }

    /// Sits through the test ad that is on screen, and closes it.
    static void watchAd(HeadlessGame& game) {
        game.waitFor("CloseTestAd", 10);
        game.tap("CloseTestAd");
    }

    /// The parameters of each event of that name, as JSON.
    std::vector<std::string> eventsOf(const HeadlessGame& game, std::string_view name) const {
        std::vector<std::string> found;
        for (const JsonReader& line : analyticsOf(game)) {
            if (line["event"].text() == name) found.push_back(line["params"].json());
        }
        return found;
    }
};

}  // namespace tallowby
