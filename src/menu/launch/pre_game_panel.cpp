/*
 * Opens and closes the last stop before a Challenge or a search, and takes the lobby charge before
 * a search's panel appears. The Play button left active at opening is the record of which kind is
 * open: closing reads it to go either to the main menu or, with a refund, back to the lobbies. A
 * lobby that cannot be paid for leads to a popup instead of the panel.
 */
#include "menu/launch/pre_game_panel.h"

#include "frame/audio_manager.h"
#include "menu/home/main_panel.h"
#include "menu/launch/mode_launch.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "menu/shell/top_bar.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

PreGamePanel::PreGamePanel(Node& root, GameManager& menu)
    : MenuComponent(root, menu), view_(menu.stage().layer(MenuLayer::PreGame)) {
    const auto close = [this] { Button_CloseGamePlayPowerUpPanel(); };
    menu.backKey().serve(MenuState::PreGame, close);
    listen(view_.GamePlayPowerUpsPanel.backButton().clicked, close);
    listen(view_.batChangeButton[0]->clicked,
           [this] { menu_.launch().Open_BatNGlovesUpdatePanel(MenuState::BatsFromChallenge); });
    listen(view_.batChangeButton[1]->clicked,
           [this] { menu_.launch().Open_BatNGlovesUpdatePanel(MenuState::BatsFromMultiplayer); });
}

void PreGamePanel::Button_OpenGamePlayPowerUpPanel(PreGameKind kind) {
    menu_.topBar().showVariant(1);
    menu_.topBar().showWallet(false);
    // The index is cast to PreGameKind, so both arrays must keep the order of the enum: 0 for
    // Challenge, 1 for Multiplayer.
    for (std::size_t i = 0; i < view_.playButton.size(); ++i) {
        const bool wanted = static_cast<PreGameKind>(i) == kind;
        view_.playButton[i]->setActive(wanted);
        view_.batChangeButton[i]->setActive(wanted);
    }
    if (kind == PreGameKind::Challenge) {
        view_.brief.describeChallenge();
    } else {
        view_.brief.describeMatch(EconomyManager::instance().selectLobbyData);
    }
    // Matchmaking disables the multiplayer button once it is pressed, so each opening has to
    // enable it again.
    playButton(kind).setInteractable(true);
    panel().show();
    menu_.mainPanel().view().slotPanel.hide();
    playClick();
}

void PreGamePanel::Button_CloseGamePlayPowerUpPanel() {
    menu_.topBar().showWallet(true);
    panel().hide();
    // The panel is already hidden here, so this relies on the button's own flag from the opening.
    if (playButton(PreGameKind::Challenge).isActive()) {
        menu_.navigation().GotoMainMenu();
    } else {
        charge_.refund();
        menu_.launch().Button_Multiplayer();
    }
    playClick();
}

void PreGamePanel::openForSelectedLobby() {
    const LobbyCharge::Result result = charge_.take();
    if (result == LobbyCharge::Result::Taken) {
        menu_.setGameState(MenuState::PreGame);
        return Button_OpenGamePlayPowerUpPanel(PreGameKind::Multiplayer);
    }
    menu_.launch().showLobbies();
    if (result == LobbyCharge::Result::CoinsShort)
        return menuRequests().OpenNotEnoughPopup.raise(Currency::Coins);
    menuRequests().Button_OpenEnergyFillPopup.raise();
}

void PreGamePanel::onPause() {
    // A panel without an outstanding charge stays open through a pause.
    if (panel().isActive() && charge_.isOutstanding()) Button_CloseGamePlayPowerUpPanel();
}

}  // namespace tallowby
