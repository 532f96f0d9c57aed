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
    opened_ = true;
    offer_ = start(countdown(kOfferTicks, [this](int secondsLeft) { RematchTimer(secondsLeft); }));
    // A wish that came while this side's result was still on its way may be out of date.
    if (relayClient().room.isPlayerLeft) endIfPending(RematchNote::PeerLeft);
    affordable_ = wallet().coins() >= match_.lobby.entryFee && wallet().energy() >= match_.lobby.reduceEnergy;
    if (over_) return;
    if (affordable_) return view_.button_Rematch.show();
    const std::optional<Rematch>& wish = match_.link.reMatchData;
    if (wish && wish->ReMatch) decline();
}

void RematchOffer::RematchTimer(int secondsLeft) {
    view_.setSecondsLeft(secondsLeft);
    if (secondsLeft > 0 || over_) return;
    view_.button_Rematch.hide();
    // Closing it would ask for a rematch that can no longer be had.
    energyPopup_.hide();
    if (isPending()) return end(RematchNote::TimeUp);
    over_ = true;
    relayClient().leaveRoom();
}

void RematchOffer::Button_Rematch() {
    playClick();
    const LobbyData& lobby = match_.lobby;
    if (!wallet().ReduceEnergy(lobby.reduceEnergy)) return Active_EnergyFillPopUp();
    if (!wallet().ReduceCoins(lobby.entryFee)) return wallet().AddEnergy(lobby.reduceEnergy);

    view_.button_Rematch.setInteractable(false);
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
    // This way in costs one energy and no fee. It is on record like any charge, to come back as one.
    if (over_) return;
    if (!wallet().ReduceEnergy(RewardManager::SUPPLIES_REWARD)) return Button_MainMenu();
    playClick();
    recordCharge(RewardManager::SUPPLIES_REWARD, 0);
    ask();
}

void RematchOffer::ask() {
    MainSocketConnection& client = relayClient();
    client.isRematch = true;
    client.isTurn = !match_.startsFirst;
    view_.showAsked();

    const std::optional<Rematch>& answer = match_.link.reMatchData;
    if (answer && answer->ReMatch) {
        agreed_ = true;
        offer_.cancel();
        match_.view.result.button_MainMenu.hide();
        view_.showNote(RematchNote::Agreed);
        start(ChangeTheScreen());
    } else if (answer) {
        end(RematchNote::PeerDeclined);
    } else if (client.room.isPlayerLeft) {
        end(RematchNote::PeerLeft);
    } else if (client.connection.isSocketclose) {
        end(RematchNote::ConnectionLost);
    }
    client.SendPlayerData(MessageId::reMatch);
}

void RematchOffer::onPeerRematch(const Rematch& wish) {
    MainSocketConnection& client = relayClient();
    if (!wish.ReMatch) {
        if (client.isRematch && !agreed_) return end(RematchNote::PeerDeclined);
        if (view_.note() == RematchNote::PeerAsks) view_.opponentRematchPopup.hide();
        return;
    }
    // This side asked first, and the peer has agreed.
    if (client.isRematch) return app().scenes().load(scene::kMainMenu);
    if (!canAnswer()) return decline();
    if (view_.note()) return;
    AudioManager::instance().Play_RematchNotification();
    view_.showNote(RematchNote::PeerAsks);
}

void RematchOffer::onConnectionLost() {
    endIfPending(RematchNote::ConnectionLost);
    view_.button_Rematch.hide();
}

bool RematchOffer::isPending() const {
    return relayClient().isRematch || paying_.active() || view_.note() == RematchNote::PeerAsks;
}

void RematchOffer::decline() {
    if (view_.note() == RematchNote::PeerAsks) view_.opponentRematchPopup.hide();
    relayClient().SendPlayerData(MessageId::reMatch);
}

void RematchOffer::endIfPending(RematchNote why) {
    if (!over_ && isPending()) end(why);
}

void RematchOffer::end(RematchNote why) {
    over_ = true;
    paying_.cancel();
    relayClient().isRematch = false;
    view_.button_Rematch.hide();
    view_.moveEnergy.destroyChildren();
    view_.playerRematchPopup.hide();
    energyPopup_.hide();
    refundRematchCharge();
    view_.showNote(why);
    MainSocketConnection& client = relayClient();
    client.leaveRoom();
    client.gameLeftData.reset();
    client.presence.stopWaits();
}

Task RematchOffer::ChangeTheScreen() {
    co_await seconds(kAgreedSeconds);
    // Long enough to read why, when the peer has gone in the meantime.
    if (over_) co_await seconds(kDepartureSeconds);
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
