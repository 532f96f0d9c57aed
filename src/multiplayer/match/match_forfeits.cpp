#include "multiplayer/match/match_forfeits.h"

#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "multiplayer/match/match_record.h"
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
}

bool MatchForfeits::isClaimable() const {
    return match_.isOpen() && !turns_.order().isOpponentInningsComplete();
}

void MatchForfeits::PlayerLeftGameOver() {
    // After the last ball a departure changes nothing: the result on runs follows.
    if (!match_.isOpen()) return;
    if (!match_.link.isPeerIn) return voidMatch();
    results_.settle(MatchResult::Win);
    match_.end();
    declare(forfeit::kOwnerLost);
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
    results_.settle(MatchResult::Loss);
    match_.end();
    declare(forfeit::kOwnerWon);
    relayClient().room.isGameLostDuetoIntrrept = false;
    match_.view.hud.ResetBallImages();
    match_.view.hud.ResetOpponentBallImages();
    results_.afterInterstitial(ShowAdState::multiplayerUserLoseGameGameover,
                               [this] { GoAheadAfterAdUserLoseGameGameOver(); });
}

bool MatchForfeits::hasReachedPeer() const {
    return match_.link.isPeerIn || match_.link.isReadyForGame;
}

void MatchForfeits::voidMatch() {
    match_.end();
    voidMatchRecord();
    declare(forfeit::kVoid);
    relayClient().isRematch = false;
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    match_.view.notices.waittingForOpponentpopup.hide();
    match_.view.hud.homeButton.hide();
    ToastMessageHandler::instance().Show_ToastMessage(toast::kMatchVoid);
    after(kVoidNoticeSeconds, [] { app().scenes().load(scene::kMainMenu); });
}

void MatchForfeits::declare(int whoWinner) {
    MainSocketConnection& client = relayClient();
    client.room.whoWinner = whoWinner;
    addHttpRequest(HTTP_STATE::UPDATE_OPPONENT_PROFILE_WINNER);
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
    if (!hasReachedPeer()) {
        // Nothing of this side's has reached the opponent, who will call the match off in turn.
        voidMatchRecord();
        declare(forfeit::kVoid);
    } else {
        // Also on the profile, for an opponent who is away and never hears the packet.
        declare(forfeit::kOwnerWon);
        closeMatchRecord();
    }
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
    // This side is gone with balls still to bat, so it forfeits: it is paid nothing, and owes the
    // opponent the win, to be written once it has a network again.
    const std::optional<int> opponent = relayClient().room.opponentPlayerId;
    if (!wasOpen || turns_.order().isOwnInningsComplete() || !opponent) return;
    if (!hasReachedPeer()) {
        oweVerdict(*opponent, forfeit::kVoid);
        return voidMatchRecord();
    }
    oweVerdict(*opponent, forfeit::kOwnerWon);
    closeMatchRecord();
}

void MatchForfeits::Button_CloseNetworkPopup() {
    playClick();
    match_.end();
    if (relayClient().Connected()) relayClient().leaveRoom();
    FacebookLoginScript::instance().OpponentProfileSprite = {};
    app().scenes().load(scene::kMainMenu);
}

}  // namespace tallowby
