/*
 * Checks the lobby screen from the cards' texts to the moment the wallet is charged. Tests put
 * their own values on the first card and raise the event that a server reply would, then tap the
 * card and compare the purse with the one read at the start. A charge falls only at the end of the
 * energy's flight, so double taps, the back key and short wallets are tried before that point.
 */
#include "contracts/game_events.h"
#include "player/config/json_data_handler.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/lobby_list.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

class LobbyScreen : public GameTest {
protected:
    /// As a welcome reply would: a list of one lobby, which leaves the other cards alone.
    void serveFirstLobby(const LobbyData& lobby) {
        game.run([&] {
            lobbyList().lobbyData = {lobby};
            // Raised after the list is stored, since listeners read the list when they hear of it.
            lobbyList().AssignServerValues.raise();
        });
    }

    void openLobbies() {
        game.tap("Button_Multiplayer");
        game.wait(1);
    }

    // Has to stay declared above full, which is initialised from it: members are set up in the
    // order of their declaration.
    HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
    const Purse full = purseOf(game);
};

TEST_F(LobbyScreen, CardsShowTheServersValuesWithTheirOwnOversAndLocks) {
    serveFirstLobby({.entryFee = 70,
                     .overs = 9,
                     .prizeCoins = 130,
                     .bagTypes = 2,
                     .reduceEnergy = 3,
                     .unlockAtLevel = 1});
    openLobbies();
    for (const auto& [name, text] :
         std::map<std::string, std::string>{{"entryFeeText:0", "70"},
                                            {"prizeCoinText:0", "130"},
                                            {"energyReduceText:0", "3"},
                                            {"bagImage:0", "bags/epic"},
                                            {"overText:0", "1 Over"},
                                            {"overText:1", "2 Overs"},
                                            {"unlockLobbyText:1", "Unlock at Level 2"}}) {
        EXPECT_EQ(game.text(name), text);
    }
    EXPECT_TRUE(game.sees("PlayButtonObj:0"));
    EXPECT_FALSE(game.sees("PlayButtonObj:1"));
    // The second card is still locked, so the tap must start no charge.
    game.tap("TranslateEnergy:1");
    game.wait(3);
    EXPECT_EQ(purseOf(game), full);
}

TEST_F(LobbyScreen, AWalletThatJustSufficesIsChargedOnceAtTheEndOfTheFlight) {
    // The fee equals the whole wallet, the smallest one that still suffices, and leaves exactly
    // zero of both.
    serveFirstLobby({.entryFee = full.coins, .reduceEnergy = full.energy});
    openLobbies();
    game.tap("TranslateEnergy:0");
    game.tap("TranslateEnergy:0");
    game.wait(1);
    EXPECT_TRUE(game.sees("energyObj"));
    // The flight is still on after a second and two taps, and nothing is taken yet.
    EXPECT_EQ(purseOf(game), full);

    game.waitFor("Button_Play_MultiPlayer");
    game.wait(1);
    EXPECT_EQ(purseOf(game), (Purse{0, 0}));
    EXPECT_EQ(game.run([] { return EconomyManager::instance().selectLobbyData.overs; }), 6);
}

TEST_F(LobbyScreen, AShortWalletOpensItsPopupAndPaysNothing) {
    openLobbies();
    // One short of both coins and energy: the energy popup comes first. The second list is short
    // of coins alone and brings up the other one.
    serveFirstLobby({.entryFee = full.coins + 1, .reduceEnergy = full.energy + 1});
    game.tap("TranslateEnergy:0");
    game.waitFor("energyFillPopup", 1);
    game.back();
    game.wait(1);

    serveFirstLobby({.entryFee = full.coins + 1});
    game.tap("TranslateEnergy:0");
    game.waitFor("notEnoughPopup", 1);
    game.wait(3);
    EXPECT_EQ(purseOf(game), full);
}

TEST_F(LobbyScreen, TheBackKeyDuringTheFlightCostsNothing) {
    openLobbies();
    game.tap("TranslateEnergy:0");
    game.back();
    // Waits past the end of the flight, when the charge would have fallen.
    game.wait(3);
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
    EXPECT_EQ(purseOf(game), full);
    enterLobby(game);
}

TEST_F(LobbyScreen, EachLobbyIsReportedOnceWhenItFirstOpens) {
    const auto reported = [&] { return std::ranges::count(eventNamesOf(game), "lobby_unlock"); };
    EXPECT_EQ(reported(), 1);
    // Just enough experience for one level, which opens the second lobby. The first was already
    // reported when the game started.
    game.run([] { EconomyManager::instance().AddXp(EconomyManager::instance().nextLevelXPRequire()); });
    openLobbies();
    EXPECT_EQ(reported(), 2);
    EXPECT_EQ(game.prefs().getInt("Looby1"), 1);
    game.restart();
    reachMainPanel(game);
    EXPECT_EQ(reported(), 2);
}

TEST_F(LobbyScreen, TheMultiplayerButtonFollowsTheRemoteLock) {
    const auto configure = [&](int restriction) {
        // Stands in for the remote configuration: the values are written first, then the event
        // makes the menu read them.
        game.run([&] {
            JsonDataHandler::instance().MulplayerControl() = {.nMultiplayerUnlockLevel = 5,
                                                              .nMultiplayerRestrictionOn = restriction};
            GameEvents::ReceivedJsonData();
        });
    };
    EXPECT_THAT(std::stoi(game.text("txtOnlinePlayersCount")),
                testing::AllOf(testing::Ge(6000), testing::Le(8994)));
    configure(1);
    EXPECT_FALSE(game.node("Button_Multiplayer").enabled);
    EXPECT_EQ(game.text("txtUnlockAtLevel"), "MULTIPLAYER \nUnlock at level 5");
    configure(0);
    EXPECT_TRUE(game.node("Button_Multiplayer").enabled);
    EXPECT_FALSE(game.sees("txtUnlockAtLevel"));
}

}  // namespace
}  // namespace tallowby
