/*
 * Starts a returning player on the main panel and reads figures out of the running game for the
 * menu tests. Balances are fetched by a lambda handed to `run`, and analytics by filtering the
 * logged lines.
 */
#pragma once

#include "menu/game_manager.h"
#include "player/wallet/economy_manager.h"
#include "support/menu_steps.h"

namespace tallowby {

class MenuTest : public GameTest {
protected:
    HeadlessGame& onMainPanel(const GameSetup& setup = {}) {
        return reachMainPanel(launch(returningPlayer(setup)));
    }

    static int coinsOf(HeadlessGame& game) {
        return game.run([] { return EconomyManager::instance().coins(); });
    }
    static int energyOf(HeadlessGame& game) {
        return game.run([] { return EconomyManager::instance().energy(); });
    }

    /// One parameter's value in each logged event of that name that has it.
    std::vector<std::string> logged(const HeadlessGame& game, std::string_view event,
                                    std::string_view key) const {
        std::vector<std::string> values;
        for (const JsonReader& line : analyticsOf(game)) {
            if (line["event"].text() != event) continue;
            // An event without the key adds no entry, so the results for two different keys need
            // not line up.
            if (const auto value = line["params"].find(key)) values.push_back(value->text());
        }
        return values;
    }
};

}  // namespace tallowby
