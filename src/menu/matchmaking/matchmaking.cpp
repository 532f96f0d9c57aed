/*
 * Takes the player from Play through an ad, a timed search and a socket connection to the match
 * scene. Two timelines run side by side: searchCountdown_ runs towards the time-out, while
 * connecting_ holds the next step towards the socket. The client's signals bring the outcome,
 * either an opponent, whose match takes over the lobby charge, or a lost search, which refunds it.
 * A rematch skips the ad and the connection steps, and fills the two cards on a short timer of its
 * own.
 */
#include "menu/matchmaking/matchmaking.h"

#include "contracts/analytics.h"
#include "contracts/match_setup.h"
#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/connectivity.h"
#include "frame/countdown.h"
#include "frame/offline_mode.h"
#include "frame/toast.h"
#include "menu/launch/mode_launch.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/opponent_picture.h"
#include "multiplayer/lobbies/lobby_rules.h"
#include "multiplayer/match/rematch_charge.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

constexpr double kBackButtonSeconds = 5;
constexpr double kConnectSeconds = 2;
constexpr double kCardToMatchSeconds = 5;
constexpr double kRematchCardsSeconds = 1;
constexpr double kRematchOpponentSeconds = 2;

// The countdown runs on past 0, while the player reads that nobody was found.
constexpr int kSearchTicks = 40;
constexpr int kNoMatchTick = -1;
constexpr int kLobbiesTick = -2;

const LobbyData& selectedLobby() {
    return EconomyManager::instance().selectLobbyData;
}

}  // namespace

// The pre-game panel must exist before this component, which listens to its Play button.
Matchmaking::Matchmaking(Node& root, GameManager& menu)
    : MenuComponent(root, menu),
      client_(MainSocketConnection::instance()),
      view_(menu.stage().panel(MenuPanel::Matchmaking)) {
    listen(menu.preGame().playButton(PreGameKind::Multiplayer).clicked,
           [this] { Button_Play_MultiPlayer(); });
    listen(view_.backSearchButton.clicked, [this] { Button_BackTOLobby(); });
    menu.backKey().serve(MenuState::Matchmaking, [this] {
        // The back key follows the on-screen button: once that is hidden, the key is refused as
        // well.
        view_.backSearchButton.isActive() ? Button_BackTOLobby() : BackKey::refuse();
    });
    listen(menu.rewardsSettled, [this] { onMenuStart(); });
    listen(client_.opponentJoined, [this] { view_.backSearchButton.hide(); });
    listen(client_.AssignOpponentName, [this] { AssignOpponentName(); });
    listen(client_.searchLost, [this] { endSearch(); });
}

void Matchmaking::onMenuStart() {
    client_.room.isPlayerLeft = false;
    // Reading the flag also clears it, so one agreed rematch re-enters the search only once.
    if (std::exchange(client_.isRematch, false)) return reEnterForRematch();

    // A match that was left without a connection may still be trying for one.
    if (client_.connection.isSocketConnet()) client_.DisConnect();
    client_.presence.StopDataRecevieTimer();
    client_.presence.StopCheckNetworkConnection();
}

void Matchmaking::reEnterForRematch() {
    menu_.status().isDonotActiveNoNetwork = true;
    menu_.navigation().open(MenuPanel::Matchmaking, MenuState::Matchmaking);
    matchSetup().gameType = GameType::Multiplayer;
    applyProfileSide();
    client_.resetForRematch();
    view_.announceRematch();
    // The player's step must come first, because it clears the opponent's card and starts the
    // countdown; the opponent's step a second later fills that card and cancels the countdown.
    after(kRematchCardsSeconds, [this] { AssignPlayerName(); });
    after(kRematchOpponentSeconds, [this] { AssignOpponentName(); });
}

void Matchmaking::Button_Play_MultiPlayer() {
    menu_.preGame().playButton(PreGameKind::Multiplayer).setInteractable(false);
    menu_.stage().AdLoadingpanel().show();
    // Before the ad call, because the continuation can come during it.
    loadingCorutine.replace(start(LoadingTimerWait([] { AllAdsController::instance().AfterWatchAd(); })));
    AudioManager::instance().Play_EnergyFillSound();
    menu_.preGame().panel().hide();
    AllAdsController::instance().ShowInterstialAds(
        true, false, ShowAdState::multiplayerProceed,
        whileAlive([this] { GoAheadAfterAdofMultiplayerProceed(); }));
    FirebaseEventManager::FirebaseCallEventStrings(EventName::interstitial_shown,
                                                   ParameterName::Interstitial_ad, "pre_multi_play");
}

void Matchmaking::GoAheadAfterAdofMultiplayerProceed() {
    // Cancelled before the search begins, so that the wait cannot call AfterWatchAd in the middle
    // of it.
    loadingCorutine.cancel();
    menu_.stage().AdLoadingpanel().hide();
    menu_.navigation().open(MenuPanel::Matchmaking, MenuState::Matchmaking);
    AssignPlayerName();
    view_.backSearchButton.show();
    // First link of a chain: 5 s until the back button goes, then 2 s more until the connectivity
    // check, about 7 s after the screen opens.
    connecting_.replace(after(kBackButtonSeconds, [this] { DeActiveBackButton(); }));
}

void Matchmaking::AssignPlayerName() {
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    view_.player.present(profile.PlayerName(), EconomyManager::instance().level());
    view_.player.image.setPicture(profile.PlayerImage());
    // The lobby's overs are held in balls, hence the division; at six balls to an over, 30 gives
    // 5.
    view_.overtext.setText(lobbyLengthText(selectedLobby().overs / kBallsInOver));
    view_.showSearching();
    AudioManager::instance().Play_OpponentSearchingSound();
    searchCountdown_.replace(start(countdown(
        kSearchTicks, [this](int left) { StartGameTimer(left); }, kLobbiesTick)));
}

// Receives each tick of the countdown. At 0 the search ends and the message appears, -1 only logs
// the event, and -2 leaves for the lobbies, which gives the player two ticks to read.
void Matchmaking::StartGameTimer(int secondsLeft) {
    if (secondsLeft > 0) return view_.playerNotFoundtext.setText(std::to_string(secondsLeft) + " Seconds");
    if (secondsLeft == 0) return timeOut();
    if (secondsLeft == kLobbiesTick) return BackTOLobby(true);
    if (secondsLeft == kNoMatchTick) {
        // The category is logged counting from 1, so catagoryID 0 becomes "multiplayer_1".
        FirebaseEventManager::FirebaseCallEventStrings(
            EventName::no_match_found, ParameterName::no_match,
            "multiplayer_" + std::to_string(selectedLobby().catagoryID + 1));
    }
}

void Matchmaking::DeActiveBackButton() {
    view_.backSearchButton.hide();
    // The match to come learns its id from the relay; until then it has none, and the server holds
    // no record of it.
    client_.room.matchId.clear();
    // Each step stores the following one in the same handle, so that a single cancel in endSearch
    // stops the chain wherever it has got to.
    connecting_ = after(kConnectSeconds, [this] { ConnectSocket(); });
}

void Matchmaking::ConnectSocket() {
    connecting_ = start(
        checkInternetConnection([this](bool online) { onConnectivity(online); }, {.answersOnce = true}));
}

void Matchmaking::onConnectivity(bool online) {
    // No connection is attempted when offline, so the charge goes back here rather than waiting
    // for the time-out.
    if (!online) {
        menu_.preGame().lobbyCharge().refund();
        return OffineScenarioSystem::instance().CheckNet(false);
    }
    // What is left of an earlier opponent, the picture included, is dropped before the connection
    // can bring a new one.
    client_.resetForNewOpponent();
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    client_.Connect();
    FirebaseEventManager::LogEventSpendCurrency(CurrencyType::coins, selectedLobby().entryFee,
                                                CurrencyPlacement::match_start);
}

void Matchmaking::AssignOpponentName() {
    // Without the relay's notice no match would load, so the search must be left to run out.
    if (!client_.oppenentPlayerData || !client_.isOpponentSearch) return;
    menu_.preGame().lobbyCharge().handToMatch();
    // Otherwise the countdown could reach 0 in the five seconds before the scene loads, and
    // timeOut would end a search that had succeeded.
    searchCountdown_.cancel();

    const PlayerData& OP = *client_.oppenentPlayerData;
    view_.opponent.present(OP.playerName, OP.playerXPLevel);
    findOpponentPicture(
        OP, whileAlive([this](const Picture& picture) { view_.opponent.image.setPicture(picture); }),
        PictureRetry::InBackground);
    view_.showFound(selectedLobby().entryFee);

    AudioManager& audio = AudioManager::instance();
    audio.Stop_OpponentSearchingSound();
    audio.Play_SearchCompleteSound();
    audio.Play_CoinDrop();
    after(kCardToMatchSeconds, [this] { LoadMultiplayerScene(); });
}

void Matchmaking::LoadMultiplayerScene() {
    menu_.status().isDonotActiveNoNetwork = false;
    // Checked again because the search may have been lost or left since the opponent was shown;
    // endSearch clears this flag, and the scene then stays unloaded.
    if (client_.isOpponentSearch) app().scenes().load(scene::kMultiplayer);
}

// Leaves searchCountdown_ running on purpose of the time-out, whose ticks at -1 and -2 are still
// to come. Button_LeftSearchPanel cancels it separately, because it returns to the lobbies by
// itself.
void Matchmaking::endSearch() {
    connecting_.cancel();
    menu_.preGame().lobbyCharge().refund();
    // The charge of an agreed rematch, which its match has not yet taken up.
    refundCharge();
    AudioManager::instance().Stop_OpponentSearchingSound();
    client_.isOpponentSearch = client_.isOpponentFind = false;
    client_.presence.stopWaits();
}

void Matchmaking::timeOut() {
    endSearch();
    client_.leaveSearch();
    view_.showNobodyFound();
}

void Matchmaking::Button_LeftSearchPanel(bool isIntrupt) {
    endSearch();
    // The back button goes after 5 s and the connection starts after 7, so a player who presses it
    // will often have no socket to leave by.
    if (client_.connection.isSocketConnet()) client_.leaveSearch();
    searchCountdown_.cancel();
    view_.showStopped();
    BackTOLobby(isIntrupt);
}

// An interrupted search, by time-out or pause, returns to the lobbies without asking for the
// network; a press of the back button needs it.
void Matchmaking::BackTOLobby(bool isIntrupt) {
    // The back button stays, as the only way off this screen once the network has returned.
    if (!isIntrupt && !requireNetwork()) return;
    view_.backSearchButton.hide();
    menu_.launch().showLobbies();
}

void Matchmaking::onPause() {
    // Only a search whose lobby charge is outstanding is given up on a pause. It passes true, so
    // that the return does not depend on the network.
    if (menu_.gameState() == MenuState::Matchmaking && menu_.preGame().lobbyCharge().isOutstanding()) {
        Button_LeftSearchPanel(true);
    }
}

}  // namespace tallowby
