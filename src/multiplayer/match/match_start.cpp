#include "multiplayer/match/match_start.h"

#include "batting/play/bat_stats.h"
#include "contracts/match_setup.h"
#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "frame/countdown.h"
#include "multiplayer/match/match_analytics.h"

namespace tallowby {
namespace {

constexpr int kCountdownTicks = 4;

}  // namespace

MatchStart::MatchStart(Match& match, BattingEngine& engine, MatchTurns& turns)
    : match_(match), engine_(engine), turns_(turns) {
    listen(match_.ended, [this] { countdown_.cancel(); });
    // Now and not in setUp: a waiting ready packet may be answered as soon as the match exists.
    takeGuard();
    PlayerProfileManager::instance().addToCareer({.matchesPlayed = 1});
}

void MatchStart::takeGuard() {
    match_.link.selecetedBatId = PlayerProfileManager::instance().SelectedBatIdValue();
    const BatStats bat = statsOfBat(match_.link.selecetedBatId);
    match_.link.sixerValue = bat.sixerValue;
    engine_.takeGuard(bat, match_.lobby.overs);
}

void MatchStart::setUp() {
    AudioManager::instance().Stop_MainMenuMusic();
    AudioManager::instance().Play_InGameMusic();
    match_.view.field.kit.ChangeDress(matchSetup().isCountrySelected, matchSetup().selectTeamNumber,
                                      match_.startsFirst);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_RUN_MATCHES);

    if (relayClient().room.isGameLostDuetoIntrrept) match_.link.OpenGamePanelUserLoseGame();
    openHandshake();
    relayClient().presence.carryIntoMatch();
    Call_FirebaseEvent(match_.lobby, match_.link.selecetedBatId);
}

void MatchStart::openHandshake() {
    match_.view.hud.whosTurnFirstText.setText(match_.startsFirst ? "You are starting first!"
                                                                 : "Opponent starting first!");
    if (!match_.startsFirst) return;
    match_.link.isReadyForGame = true;
    // A packet handed to a closed socket has reached no one: the relay resends it, if at all, once
    // the connection is back, and until then this side is not in the match.
    match_.link.isReadySentLive = relayClient().Connected();
    relayClient().SendPlayerData(MessageId::readyMatch);
}

void MatchStart::StartGame() {
    // A resend can bring the ready packet again.
    if (match_.isOver() || turns_.b_isGameStarted() || countdown_.active()) return;
    match_.view.hud.announceStarter();
    countdown_ = start(StartGameTimer(kCountdownTicks));
}

Task MatchStart::StartGameTimer(int time) {
    // The opponent's first ball may overtake a countdown that a pause has held up.
    Task ticks = countdown(time, [this](int count) {
        if (!turns_.b_isGameStarted()) match_.view.announcer.showCount(count);
    });
    co_await ticks;
    turns_.begin();
}

}  // namespace tallowby
