#include "multiplayer/client/presence.h"

#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/connectivity.h"
#include "frame/countdown.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/match_link.h"

namespace tallowby {
namespace {

using enum PresencePanel;

constexpr int kSilenceTicks = 10;
constexpr int kReconnectTicks = 20;
constexpr double kClaimToWinSeconds = 1;
constexpr double kFreshSearchSeconds = 0.5;
constexpr double kFirstProbeSeconds = 0.1;
constexpr double kProbePeriodSeconds = 5;
constexpr double kPingLimitSeconds = 1;
/// Ample for a socket to reopen, or for the room calls to answer, over a network that works.
constexpr double kStrandedSeconds = 3;

/// Ticks once a second, the first at once, and ends on the tick that reaches 0.
Task runOut(const char* name, int ticks) {
    const auto tell = [name](int left) { logDebug("{} {}", name, left); };
    Task counting = countdown(ticks, tell, 1);
    co_await counting;
    tell(0);
}

void setShown(PresencePanel panel, bool shown) {
    if (MatchLink* match = MatchLink::find()) match->setShown(panel, shown);
}

bool isMatchRunning() {
    return MatchLink::find() && !MatchLink::find()->isOver();
}

bool isResultShown() {
    return MatchLink::find() && MatchLink::find()->isResultShown();
}

}  // namespace

void Presence::StartDataRecevieTimer() {
    if (isResultShown()) return;
    dataReceviceTimer_.replace(start(DataReceviceTimer()));
    setShown(plaaseWaittext, true);
}

void Presence::StopDataRecevieTimer() {
    stopWaits();
    stopWatchdog();
}

void Presence::stopWatchdog() {
    dataReceviceTimer_.cancel();
    setShown(plaaseWaittext, false);
}

Task Presence::DataReceviceTimer() {
    isDataReceviceTimerStar_ = true;
    Task silence = runOut("DataReceviceTimer", kSilenceTicks);
    co_await silence;
    if (MatchLink::find()) isDataReceviceTimerStar_ = false;
    setShown(plaaseWaittext, false);
    restartOpponentWait();
}

void Presence::stopWaits() {
    stopOpponentWait();
    stopReconnecting();
    setShown(waittingForOpponentpopup, false);
    setShown(reConnectingpopup, false);
}

void Presence::restartOpponentWait(int ticks) {
    opponentWait_.replace(start(WaittingForOpponent(ticks)));
}

void Presence::noteOverduePeer() {
    // Without a connection the silence is this side's own doing.
    if (client_.Connected() && !reconnecting_.active() && !opponentWait_.active()) restartOpponentWait();
}

Task Presence::WaittingForOpponent(int ticks) {
    if (!MatchLink::find()) client_.room.isWaitOnMainMenu = true;
    if (isMatchRunning()) setShown(waittingForOpponentpopup, true);
    Task waiting = runOut("WaittingForOpponent", ticks);
    co_await waiting;

    if (isMatchRunning() && !MatchLink::find()->isClaimable()) {
        // His innings is complete: his runs stand, and the balls decide.
        setShown(waittingForOpponentpopup, false);
    } else if (isMatchRunning()) {
        Task claiming = claimForfeit();
        co_await claiming;
    } else if (app().scenes().isActive(scene::kMainMenu)) {
        Task searching = searchAfresh();
        co_await searching;
    }
    client_.room.isGameStart = false;
}

Task Presence::claimForfeit() {
    client_.SendPlayerData(MessageId::gameOpponent);
    co_await seconds(kClaimToWinSeconds);
    setShown(waittingForOpponentpopup, false);
    if (MatchLink* match = MatchLink::find()) match->PlayerLeftGameOver();
}

Task Presence::searchAfresh() {
    if (client_.connection.isSocketConnet()) {
        logDebug("The opponent has not come back: searching again");
        client_.leaveSearch();
    }
    co_await seconds(kFreshSearchSeconds);
    // Or the new connection would ask for the room that it has just left.
    client_.resetForNewOpponent();
    client_.Connect();
}

void Presence::carryIntoMatch() {
    if (std::exchange(client_.room.isWaitOnMainMenu, false)) setShown(waittingForOpponentpopup, true);
    if (client_.gameLeftData && client_.gameLeftData->isGameLeft) restartOpponentWait();
    if (isDataReceviceTimerStar_) setShown(plaaseWaittext, true);
}

void Presence::onPeerPause(const GameLeft& packet) {
    if (!packet.isGameLeft) {
        forgetPeerPause();
        return logDebug("Player come back in the game");
    }
    logDebug("Player left the game");
    // He is heard from, so his connection stands, but saying again that he is away does not put back
    // the wait for him, or a peer could hold the match for ever by repeating it.
    stopWatchdog();
    if (isResultShown()) {
        client_.gameLeftData = packet;
    } else if (!opponentWait_.active()) {
        restartOpponentWait();
    }
}

void Presence::forgetPeerPause() {
    client_.gameLeftData.reset();
    stopOpponentWait();
    setShown(waittingForOpponentpopup, false);
    if (!MatchLink::find()) client_.room.isWaitOnMainMenu = false;
}

void Presence::watchNetwork() {
    StopCheckNetworkConnection();
    lastContactAt_ = frameTime().game;
    probing_ = every(kFirstProbeSeconds, kProbePeriodSeconds, [this] { CheckNetConetivity(); });
}

void Presence::CheckNetConetivity() {
    start(
        checkInternetConnection([this](bool online) { onProbe(online); }, {.pingLimit = kPingLimitSeconds}));
}

void Presence::StopCheckNetworkConnection() {
    probing_.cancel();
    stopReconnecting();
}

void Presence::SetTimer() {
    client_.room.startTime = lastContactAt_ = frameTime().game;
    logDebug("******************* startTime{}", client_.room.startTime);
}

void Presence::onProbe(bool online) {
    if (!online) {
        logDebug("Network is not availble");
        return startReconnecting();
    }
    // A server often goes with the game that hosts it. Its last frames then say that the opponent has left.
    if (isStranded() && !client_.connection.releaseLastFrames()) startReconnecting();
}

/// The network works, but the way back to the opponent does not, and no countdown would ever say so.
bool Presence::isStranded() const {
    if (opponentWait_.active() || frameTime().game - lastContactAt_ < kStrandedSeconds) return false;
    return client_.connection.isSocketclose && (!client_.Connected() || isMatchRunning());
}

void Presence::startReconnecting() {
    if (!client_.connection.isSocketclose || isRecconectingCall_) return;
    // A connection that this side has ended is not one to win back.
    if (!client_.connection.isSocketConnet() || (MatchLink::find() && !isMatchRunning())) return;

    isRecconectingCall_ = true;
    client_.connection.isSocketclose = false;
    reconnecting_.replace(start(ReConnectingTimer()));
    logDebug("Start reconnecting Corroutine");
}

void Presence::stopReconnecting() {
    reconnecting_.cancel();
    isRecconectingCall_ = false;
}

Task Presence::ReConnectingTimer() {
    // The opponent's silence proves nothing while this side cannot hear.
    stopOpponentWait();
    stopWatchdog();
    if (isMatchRunning()) setShown(reConnectingpopup, true);
    Task trying = runOut("ReConnectingTimer", kReconnectTicks);
    co_await trying;

    client_.connection.stopSocketThread();
    if (MatchLink* match = MatchLink::find()) {
        match->setShown(reConnectingpopup, false);
        match->OpenNetworkPopup();
    } else {
        client_.searchLost.raise();
        app().scenes().load(scene::kMainMenu);
    }
    client_.room.isGameStart = false;
    probing_.cancel();
}

}  // namespace tallowby
