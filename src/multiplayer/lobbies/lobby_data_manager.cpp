#include "multiplayer/lobbies/lobby_data_manager.h"

#include "contracts/menu.h"
#include "engine/tweens.h"
#include "multiplayer/lobbies/multiplayer_lobbies_system.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr double kFlightSeconds = 0.8;
/// From one icon's start to the next.
constexpr double waitTime = 0.45;
constexpr double kDealSeconds = 0.04;

}  // namespace

LobbyDataManager::LobbyDataManager(Node& row, MultiplayerLobbiesSystem& screen, int position)
    : Behaviour(row), screen_(screen), position_(position), view_(row, position) {
    listen(view_.card.clicked, [this] { TranslateEnergy(); });
}

const LobbyData& LobbyDataManager::lobby() const {
    return screen_.lobbyData()[position_];
}

bool LobbyDataManager::isLocked() const {
    return EconomyManager::instance().level() < lobby().unlockAtLevel;
}

void LobbyDataManager::setInteractable(bool interactable) {
    view_.card.setInteractable(interactable && !isLocked());
}

void LobbyDataManager::onShow() {
    view_.present(lobby(), isLocked());
    tweens::popIn(view_.card, position_ * kDealSeconds);
}

void LobbyDataManager::TranslateEnergy() {
    const EconomyManager& wallet = EconomyManager::instance();
    switch (testEntry(lobby(), wallet.level(), wallet.energy(), wallet.coins())) {
        case LobbyEntry::Locked: return;
        case LobbyEntry::EnergyShort: return menuRequests().Button_OpenEnergyFillPopup.raise();
        case LobbyEntry::CoinsShort: return menuRequests().OpenNotEnoughPopup.raise(Currency::Coins);
        case LobbyEntry::Open:
            screen_.DeActive_ButtonActivity();
            screen_.backButton().setInteractable(false);
            return flight_.replace(start(MoveEnergy()));
    }
}

Task LobbyDataManager::MoveEnergy() {
    for (int i = 0; i < lobby().reduceEnergy; ++i) {
        view_.flyEnergy(screen_.energySource(), kFlightSeconds);
        co_await seconds(waitTime);
    }
    co_await seconds(waitTime);
    Button_PlayMultiplayerGame();
}

void LobbyDataManager::Button_PlayMultiplayerGame() {
    view_.recallEnergy();
    screen_.Active_ButtonActivity();
    LobbyData& selected = EconomyManager::instance().selectLobbyData;
    selected = lobby();
    selected.overs *= kBallsInOver;
    screen_.lobbySelected.raise();
}

void LobbyDataManager::StopTranslateEnergy() {
    flight_.cancel();
    view_.recallEnergy();
}

}  // namespace tallowby
