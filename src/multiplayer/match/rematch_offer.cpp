#include "multiplayer/match/rematch_offer.h"

#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/countdown.h"
#include "multiplayer/match/rematch_charge.h"
#include "player/clocks/reward_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/energy/energy_popup.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

constexpr int kOfferTicks = 31;
constexpr double kSecondsBetweenIcons = 0.4;
constexpr double kLastIconSeconds = 0.5;
constexpr double kAgreedSeconds = 2;
constexpr double kDepartureSeconds = 1;

EconomyManager& wallet() {
    return EconomyManager::instance();
}

}  // namespace

RematchOffer::RematchOffer(Match& match, EnergyPopup& energyPopup)
    : match_(match), view_(match.view.rematch), energyPopup_(energyPopup) {
    view_.setPrice(match_.lobby.reduceEnergy, match_.lobby.entryFee);
    listen(view_.button_Rematch.clicked, [this] { Button_Rematch(); });
    listen(match_.view.result.button_MainMenu.clicked, [this] { Button_MainMenu(); });
    listen(energyPopup_.closed, [this] { DeActive_EnergyFillPopUp(); });
}

void RematchOffer::open() {
    if (wallet().coins() < match_.lobby.entryFee || wallet().energy() < match_.lobby.reduceEnergy) return;
    view_.button_Rematch.show();
    offer_ = start(countdown(kOfferTicks, [this](int secondsLeft) { RematchTimer(secondsLeft); }));
}

void RematchOffer::RematchTimer(int secondsLeft) {
    view_.rematch_Text.setNumber(secondsLeft);
    if (secondsLeft > 0) return;
    view_.button_Rematch.hide();
    // Closing it would ask for a rematch that can no longer be had.
    energyPopup_.hide();
    relayClient().leaveRoom();
}

void RematchOffer::Button_Rematch() {
    playClick();
    const LobbyData& lobby = match_.lobby;
    if (!wallet().ReduceEnergy(lobby.reduceEnergy)) return Active_EnergyFillPopUp();
    if (!wallet().ReduceCoins(lobby.entryFee)) return wallet().AddEnergy(lobby.reduceEnergy);

    view_.button_Rematch.setInteractable(false);
    offer_.cancel();
    recordCharge(lobby.reduceEnergy, lobby.entryFee);
    paying_ = start(EnergyMoveTransmission(lobby.reduceEnergy));
}

Task RematchOffer::EnergyMoveTransmission(int DecreaseEnergy) {
    for (int flown = 0; flown < DecreaseEnergy; ++flown) {
        view_.flyEnergy();
        co_await seconds(kSecondsBetweenIcons);
    }
    co_await seconds(kLastIconSeconds);
    ask();
}

void RematchOffer::Active_EnergyFillPopUp() {
    energyPopup_.open();
}

void RematchOffer::DeActive_EnergyFillPopUp() {
    // This way in costs one energy and no fee, and leaves no charge on record.
    if (!wallet().ReduceEnergy(RewardManager::SUPPLIES_REWARD)) return Button_MainMenu();
    playClick();
    ask();
    if (!relayClient().isRematch) wallet().AddEnergy(RewardManager::SUPPLIES_REWARD);
}

void RematchOffer::ask() {
    MainSocketConnection& client = relayClient();
    client.isRematch = true;
    client.isTurn = !match_.startsFirst;
    view_.showAsked();

    const std::optional<Rematch>& answer = match_.link.reMatchData;
    if (answer && answer->ReMatch) {
        offer_.cancel();
        match_.view.result.button_MainMenu.hide();
        start(ChangeTheScreen());
    } else if (answer || client.room.isPlayerLeft || client.connection.isSocketclose) {
        withdraw();
    }
    client.SendPlayerData(MessageId::reMatch);
}

void RematchOffer::withdraw() {
    relayClient().isRematch = false;
    view_.showPeerLeft();
    refundRematchCharge();
}

Task RematchOffer::ChangeTheScreen() {
    co_await seconds(kAgreedSeconds);
    MainSocketConnection& client = relayClient();
    if (client.room.isPlayerLeft) {
        withdraw();
        client.leaveRoom();
        client.gameLeftData.reset();
        client.presence.stopWaits();
        co_await seconds(kDepartureSeconds);
    }
    app().scenes().load(scene::kMainMenu);
}

void RematchOffer::Button_MainMenu() {
    MainSocketConnection& client = relayClient();
    playClick();
    match_.view.result.button_MainMenu.hide();
    paying_.cancel();
    // A connection that is down must stop trying, or it would come back on the menu.
    client.Connected() ? client.leaveRoom() : client.DisConnect();
    client.isRematch = false;
    client.gameLeftData.reset();
    client.presence.StopDataRecevieTimer();
    refundRematchCharge();
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    app().scenes().load(scene::kMainMenu);
}

}  // namespace tallowby
