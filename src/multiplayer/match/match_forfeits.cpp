#include "multiplayer/match/match_forfeits.h"

#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/match_settlement.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

constexpr double kOpponentLeftSeconds = 1;
/// Long enough to read that the fee is back.
constexpr double kVoidNoticeSeconds = 2.5;

}  // namespace

MatchForfeits::MatchForfeits(Match& match, const MatchTurns& turns, MatchResults& results)
    : match_(match), turns_(turns), results_(results) {
    const MatchView& view = match_.view;
    listen(view.hud.homeButton.clicked, [this] { Button_IngameHome(); });
    listen(view.exit.yes.clicked, [this] { Button_ExitGame_Yes(); });
    listen(view.exit.no.clicked, [this] { Button_ExitGame_No(); });
    listen(view.notices.closeNetworkButton.clicked, [this] { Button_CloseNetworkPopup(); });
    listen(match_.ended, [&view] {
        view.exit.ExitGamePopup.hide();
        view.notices.NetworkLostPanel.hide();
    });
    listen(match_.decided, [&view] {
        view.exit.ExitGamePopup.hide();
        view.hud.homeButton.hide();
    });
    listen(matchSettled(), [this](const Settlement& settlement) { showVerdict(settlement); });
}

void MatchForfeits::showVerdict(const Settlement& settlement) {
    // A result that this side saw, where the server saw that one of them never came in.
    if (!match_.isOpen()) {
        if (settlement.whoWinner == verdict::kVoid) withdrawResult();
        return;
    }
    // The server has judged a match that this side still plays: the opponent has gone, or this side
    // was away, and the room reply asked. The balls decide only a match that is decided here too.
    switch (settlement.whoWinner) {
        case verdict::kWon: return PlayerLeftGameOver();
        case verdict::kLost: return OpenGamePanelUserLoseGame();
        case verdict::kVoid: return voidMatch();
        default: return;
    }
}

bool MatchForfeits::isClaimable() const {
    return match_.isOpen() && !turns_.order().isOpponentInningsComplete();
}

void MatchForfeits::PlayerLeftGameOver() {
    // After the last ball a departure changes nothing: the result on runs follows.
    if (!match_.isOpen()) return;
    if (!match_.link.isPeerIn) return voidMatch();
    logDebug("YOU WIN THE GAME by forfeit");
    results_.settle();
    match_.end();
    leaveRoom();
    match_.view.notices.OpponentPlayerLeftPopup.show();
    results_.afterInterstitial(ShowAdState::multiplayerPlayerLeftGameover,
                               [this] { GoAheadAfterAdPlayerLeftGameOver(); });
}

Task MatchForfeits::OpenGamePanelUserLeft() {
    co_await seconds(kOpponentLeftSeconds);
    match_.view.notices.OpponentPlayerLeftPopup.hide();
    match_.view.result.opponentLeftGameMessage.show();
    start(results_.present(MatchResult::Win));
}

void MatchForfeits::OpenGamePanelUserLoseGame() {
    if (!match_.isOpen()) return;
    // An opponent whom nothing of this side's has reached has no claim: he calls the match off too.
    if (!hasReachedPeer()) return voidMatch();
    logDebug("YOU LOSE THE GAME by forfeit");
    results_.settle();
    match_.end();
    leaveRoom();
    relayClient().room.isGameLostDuetoIntrrept = false;
    match_.view.hud.ResetBallImages();
    match_.view.hud.ResetOpponentBallImages();
    results_.afterInterstitial(ShowAdState::multiplayerUserLoseGameGameover,
                               [this] { GoAheadAfterAdUserLoseGameGameOver(); });
}

bool MatchForfeits::hasReachedPeer() const {
    return match_.link.isPeerIn || match_.link.isReadySentLive;
}

void MatchForfeits::voidMatch() {
    match_.end();
    // The server, which saw who came in, gives the fee back by its verdict.
    askMatchVerdict();
    leaveRoom();
    relayClient().isRematch = false;
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    match_.view.notices.waittingForOpponentpopup.hide();
    match_.view.hud.homeButton.hide();
    ToastMessageHandler::instance().Show_ToastMessage(toast::kMatchVoid);
    after(kVoidNoticeSeconds, [] { app().scenes().load(scene::kMainMenu); });
}

/// The screen said a result that nobody is paid: as for any void, the fee is back and the menu follows.
void MatchForfeits::withdrawResult() {
    match_.view.result.GameOverPanel.hide();
    match_.view.result.TopBarPanel.hide();
    ToastMessageHandler::instance().Show_ToastMessage(toast::kMatchVoid);
    after(kVoidNoticeSeconds, [] { app().scenes().load(scene::kMainMenu); });
}

void MatchForfeits::leaveRoom() {
    MainSocketConnection& client = relayClient();
    client.presence.StopDataRecevieTimer();
    client.leaveRoom();
}

void MatchForfeits::toggleExitPopup() {
    Popup& popup = match_.view.exit.ExitGamePopup;
    if (popup.isActive()) return popup.hide();
    relayClient().gameLeftData.reset();
    Button_IngameHome();
}

void MatchForfeits::Button_IngameHome() {
    // Once the balls have decided, quitting could only throw a result away.
    if (match_.isOpen()) match_.view.exit.ExitGamePopup.show();
}

void MatchForfeits::Button_ExitGame_No() {
    playClick();
    match_.view.exit.ExitGamePopup.hide();
}

void MatchForfeits::Button_ExitGame_Yes() {
    MainSocketConnection& client = relayClient();
    // The popup closes as the balls decide; a tap in that frame must not throw the result away.
    if (!match_.isOpen()) return;
    match_.end();
    playClick();
    client.SendPlayerData(MessageId::forceQuitGame);
    // A quit loses, and pays nothing, once both sides were in; before that the server calls the
    // match off and gives the fee back.
    noteLeftMatch();
    leaveRoom();
    askMatchVerdict();
    client.isRematch = false;
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    app().scenes().load(scene::kMainMenu);
}

void MatchForfeits::OpenNetworkPopup() {
    if (match_.isOver()) return;
    // This side has left a match that the balls have not decided: a forfeit that reaches it later,
    // won or lost, is no longer its to settle. Ended first, as that closes the match's panels.
    const bool wasOpen = match_.isOpen();
    if (wasOpen) match_.end();
    match_.view.notices.NetworkLostPanel.show();
    // This side is gone with balls still to bat: a loss that the server gives it pays nothing. The
    // verdict is asked for once it has a network again, at the next menu start.
    if (wasOpen && !turns_.order().isOwnInningsComplete()) noteLeftMatch();
}

void MatchForfeits::Button_CloseNetworkPopup() {
    playClick();
    match_.end();
    if (relayClient().Connected()) relayClient().leaveRoom();
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    app().scenes().load(scene::kMainMenu);
}

}  // namespace tallowby
