#include "multiplayer/match/rematch_offer.h"

#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/countdown.h"
#include "multiplayer/match/match_record.h"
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
    // The level-up popup covers the offer, and its time runs only while the player can see it.
    const Node* cover = &match_.view.LevelUpPanel;
    offer_ = start(countdown(
        kOfferTicks, [this](int secondsLeft) { RematchTimer(secondsLeft); }, 0,
        [cover] { return cover->isActive(); }));
    // A wish that came while this side's result was still on its way may be out of date.
    if (relayClient().room.isPlayerLeft) endIfPending(RematchNote::PeerLeft);
    if (state_ == State::Over) return;
    const bool affordable =
        wallet().coins() >= match_.lobby.entryFee && wallet().energy() >= match_.lobby.reduceEnergy;
    if (!affordable) {
        // An offer that came meanwhile is on screen already.
        state_ = state_ == State::PeerAsks ? State::Declined : State::CannotPay;
        const std::optional<Rematch>& wish = match_.link.reMatchData;
        if (wish && wish->ReMatch) decline();
        return;
    }
    if (state_ == State::Waiting) state_ = State::Open;
    view_.button_Rematch.show();
}

void RematchOffer::RematchTimer(int secondsLeft) {
    view_.setSecondsLeft(secondsLeft);
    if (secondsLeft > 0 || state_ == State::Over || state_ == State::Agreed) return;
    view_.button_Rematch.hide();
    // Closing it would ask for a rematch that can no longer be had.
    energyPopup_.hide();
    // The peer may be on his result screen still, with time on his own clock: told that the offer
    // is over before this side leaves, he reads that the time is up, and not that this side left.
    relayClient().isRematch = false;
    relayClient().SendPlayerData(MessageId::reMatch);
    if (isPending()) return end(RematchNote::TimeUp);
    state_ = State::Over;
    relayClient().leaveRoom();
}

void RematchOffer::Button_Rematch() {
    playClick();
    const LobbyData& lobby = match_.lobby;
    if (!wallet().ReduceEnergy(lobby.reduceEnergy)) return Active_EnergyFillPopUp();
    if (!wallet().ReduceCoins(lobby.entryFee)) return wallet().AddEnergy(lobby.reduceEnergy);

    view_.button_Rematch.setInteractable(false);
    recordCharge(lobby.reduceEnergy, lobby.entryFee);
    state_ = State::Paying;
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
    if (state_ == State::Over) return;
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
    state_ = State::Asked;

    const std::optional<Rematch>& answer = match_.link.reMatchData;
    if (answer && answer->ReMatch) {
        agree();
    } else if (answer) {
        end(RematchNote::PeerDeclined);
    } else if (client.room.isPlayerLeft) {
        end(RematchNote::PeerLeft);
    } else if (client.connection.isSocketclose) {
        end(RematchNote::ConnectionLost);
    }
    client.SendPlayerData(MessageId::reMatch);
}

void RematchOffer::agree() {
    state_ = State::Agreed;
    expectRematchAfter(match_.id);
    offer_.cancel();
    match_.view.result.button_MainMenu.hide();
    view_.showNote(RematchNote::Agreed);
    start(ChangeTheScreen());
}

void RematchOffer::onPeerRematch(const Rematch& wish) {
    if (!wish.ReMatch) {
        // The answer to this side's wish.
        if (state_ == State::Asked) return end(RematchNote::PeerDeclined);
        // Said unasked, it is the peer's countdown that has run out.
        if (state_ == State::Open || state_ == State::PeerAsks || state_ == State::Paying) {
            end(RematchNote::TimeUp);
        }
        return;
    }
    // This side asked first, and the peer has agreed.
    if (state_ == State::Asked) {
        state_ = State::Agreed;
        expectRematchAfter(match_.id);
        return app().scenes().load(scene::kMainMenu);
    }
    if (!canAnswer()) return decline();
    // A repeat of the packet.
    if (state_ == State::PeerAsks) return;
    if (state_ == State::Waiting || state_ == State::Open) state_ = State::PeerAsks;
    AudioManager::instance().Play_RematchNotification();
    view_.showNote(RematchNote::PeerAsks);
}

void RematchOffer::onConnectionLost() {
    endIfPending(RematchNote::ConnectionLost);
    view_.button_Rematch.hide();
}

void RematchOffer::decline() {
    // The side that cannot pay still hears of the offer, and its note stays as the answer goes.
    if (state_ == State::CannotPay) {
        state_ = State::Declined;
        AudioManager::instance().Play_RematchNotification();
        view_.showNote(RematchNote::PeerAsks);
    }
    relayClient().SendPlayerData(MessageId::reMatch);
}

void RematchOffer::endIfPending(RematchNote why) {
    if (isPending()) end(why);
}

void RematchOffer::end(RematchNote why) {
    state_ = State::Over;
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
    app().scenes().load(scene::kMainMenu);
}

void RematchOffer::Button_MainMenu() {
    // The peer is on its way into the rematch: this side follows it there.
    if (state_ == State::Agreed) return;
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
