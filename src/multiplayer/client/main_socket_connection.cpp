#include "multiplayer/client/main_socket_connection.h"

#include "contracts/request_entry.h"
#include "frame/persistent_objects.h"
#include "multiplayer/client/match_link.h"
#include "multiplayer/client/notices.h"
#include "multiplayer/client/own_packets.h"
#include "platform/patience.h"

namespace tallowby {
namespace {

constexpr int kFramesPerSecond = 30;
/// Of real time, a quarter of a frame at the client's own frame rate.
constexpr double kReadingSecondsPerFrame = 0.25 / kFramesPerSecond;

template <class Packet>
Packet packetSaying(bool Packet::*flag, bool value) {
    Packet packet;
    packet.*flag = value;
    return packet;
}

}  // namespace

MainSocketConnection& MainSocketConnection::instance() {
    return ensurePersistent<MainSocketConnection>();
}

MainSocketConnection::MainSocketConnection(Node& node) : Behaviour(node) {
    app().setTargetFrameRate(kFramesPerSecond);
    // It has outlived the client that a full restart destroyed.
    room = {};
    listen(room.restartWaittingForOpponent, [this](int ticks) {
        // After a reply that outlived its connection, the wait would end in a search that nobody paid for.
        if (connection.isSocketConnet()) presence.restartOpponentWait(ticks);
    });
}

void MainSocketConnection::Connect() {
    connection.Connect();
}

void MainSocketConnection::DisConnect() {
    connection.DisConnect();
    // Left running, it would end in a search that nobody has asked or paid for.
    presence.stopWatchdog();
    // While this is set the room calls keep asking for a room that the backend refuses.
    room.isGameStart = false;
}

void MainSocketConnection::SendPlayerData(MessageId kind) {
    const MatchLink* match = MatchLink::find();
    switch (kind) {
        case MessageId::playerData: isPlayerDataSend = true; return send(ownProfilePacket());
        case MessageId::gameData: return match ? send(match->ownBallRecord()) : void();
        case MessageId::reMatch:
            send(packetSaying(&Rematch::ReMatch, isRematch));
            return noteRematchAgreement();
        case MessageId::readyMatch: return match ? send(ownReadyPacket(*match)) : void();
        case MessageId::gameLeft: return send(packetSaying(&GameLeft::isGameLeft, presence.isGameLeft));
        case MessageId::gameOpponent: return send(GameOpponent());
        case MessageId::forceQuitGame: return send(ForceQuitGame());
        default: return;
    }
}

void MainSocketConnection::noteRematchAgreement() {
    const MatchLink* match = MatchLink::find();
    if (isRematch && match && match->reMatchData && match->reMatchData->ReMatch) numbering.allowNewCount();
}

void MainSocketConnection::SendLostPacakgeData(MessageId kind) {
    if (kind == MessageId::lostPackageData) sendText(numbering.resendRequest().wireText());
}

void MainSocketConnection::send(ObjectPacket&& packet) {
    sendText(numbering.number(packet));
}

void MainSocketConnection::sendText(const std::string& text) {
    logDebug("send Message{}", text);
    connection.send(text);
}

void MainSocketConnection::resetForNewOpponent() {
    numbering = {};
    dispatch_.cancelJobs();
    presence.StopDataRecevieTimer();
    oppenentPlayerData.reset();
    opponentMatchData.reset();
    gameLeftData.reset();
    isPlayerDataSend = isRematch = isPeerInRematch = isOpponentSearch = isOpponentFind = false;
    connection.isSocketclose = false;
    room.opponentPlayerId.reset();
    room.isPlayerLeft = room.isWaitOnMainMenu = room.opponentisWinner = room.isGameLostDuetoIntrrept = false;
}

void MainSocketConnection::resetForRematch() {
    if (std::exchange(isPeerInRematch, false)) {
        numbering.restartSending();
    } else {
        numbering = {};
    }
    // A claim that came too late to end the last match says nothing about this one.
    room.opponentisWinner = false;
}

void MainSocketConnection::leaveRoom() {
    isOpponentFind = false;
    room.roomName.clear();
    hasLeftARoom_ = true;
    addHttpRequest(HTTP_STATE::LEAVE_ROOM);
    DisConnect();
    presence.StopCheckNetworkConnection();
}

void MainSocketConnection::leaveSearch() {
    addHttpRequest(HTTP_STATE::LEAVE_ROOM);
    addHttpRequest(HTTP_STATE::LEAVE_GAME);
    DisConnect();
    presence.StopCheckNetworkConnection();
}

void MainSocketConnection::onFrame() {
    connection.takeUpEvents();
    // Everything that waits is read, in order, unless a flood of frames would hold up the game: what
    // is left over waits for the next frame.
    const Patience budget(kReadingSecondsPerFrame);
    // A frame taken once a scene is about to go would reach that scene.
    while (!budget.exhausted() && !app().scenes().isLoadPending()) {
        const std::optional<std::string> frame = connection.takeFrame();
        if (!frame) break;
        if (!handleNotice(*this, *frame)) dispatch_.handle(*frame);
    }
    dispatch_.logRefusals();
    if (connection.takeClose()) handleClose();
}

void MainSocketConnection::handleClose() {
    logDebug("The socket has closed");
    MatchLink* match = MatchLink::find();
    if (match && match->isResultShown()) {
        connection.stopSocketThread();
        presence.StopCheckNetworkConnection();
        if (match->reMatchData) match->reMatchData->ReMatch = false;
        match->onConnectionLostOnResult();
    }
    presence.CheckNetConetivity();
    presence.SetTimer();
}

void MainSocketConnection::tellPause(bool paused) {
    if (!Connected() || !isOpponentFind) return;
    presence.isGameLeft = paused;
    SendPlayerData(MessageId::gameLeft);
}

void MainSocketConnection::onQuit() {
    DisConnect();
    logDebug("Application ending after {} seconds", frameTime().game);
}

void MainSocketConnection::onHide() {
    logDebug("The socket client is disabled");
    connection.DisConnect();
}

}  // namespace tallowby
