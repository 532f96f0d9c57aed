#pragma once

#include <optional>

#include "backend/rooms/room_contracts.h"
#include "engine/actor.h"
#include "multiplayer/client/packet_dispatch.h"
#include "multiplayer/client/presence.h"
#include "multiplayer/client/relay_connection.h"
#include "multiplayer/packets/packet_numbering.h"

namespace tallowby {

/// The game's client of the match relay, kept across scenes. Each frame it hands every received frame,
/// within a budget of time, to the notices or the packet dispatch, which reach the match through
/// MatchLink.
class MainSocketConnection : public Behaviour, public Singleton<MainSocketConnection> {
public:
    /// Makes the client when there is none. It connects only when asked to.
    static MainSocketConnection& instance();

    explicit MainSocketConnection(Node& node);

    void Connect();
    /// Never blocks, and what has been sent still goes out.
    void DisConnect();
    bool Connected() const { return connection.Connected(); }

    /// Builds the packet of that kind from the live values, numbers it and sends it.
    void SendPlayerData(MessageId kind);
    /// Asks the peer for all that it sent after the last packet accepted.
    void SendLostPacakgeData(MessageId kind = MessageId::lostPackageData);

    /// Once both sides have asked for a rematch, the peer may number it from 0 again.
    void noteRematchAgreement();

    /// Forgets the last opponent, and all that their match left behind.
    void resetForNewOpponent();
    /// Both sides count from 0 again; the connection and the opponent stay.
    void resetForRematch();
    /// Ends a match's use of the relay: clears `isOpponentFind` and the room's name, sends LEAVE_ROOM,
    /// disconnects and stops the probe.
    void leaveRoom();
    /// The same for a search: sends LEAVE_ROOM and LEAVE_GAME, disconnects and stops the probe.
    void leaveSearch();
    /// The name was emptied on leaving a room, as against never having been known.
    bool isRoomNameCleared() const { return hasLeftARoom_ && room.roomName.empty(); }

    RelayConnection connection;
    Presence presence{*this};
    PacketNumbering numbering;
    /// What the room calls share: `roomName`, `matchId`, `isGameStart`, `isPlayerLeft` and the like.
    RoomState& room = roomState();

    /// The search has found a peer. It stays set through a rematch.
    bool isOpponentSearch = false;
    /// A peer is in the room.
    bool isOpponentFind = false;
    /// This side bats first.
    bool isTurn = false;
    /// This side has asked for a rematch.
    bool isRematch = false;
    /// The peer has begun numbering the rematch while this side is still on the result screen.
    bool isPeerInRematch = false;
    bool isPlayerDataSend = false;

    std::optional<PlayerData> oppenentPlayerData;
    /// The peer's last ready packet, which is also the match's `readyMatchData`.
    std::optional<ReadyForGame> opponentMatchData;
    /// A pause of the peer that came while the result was on screen.
    std::optional<GameLeft> gameLeftData;

    /// The peer has asked for what it missed, and has been sent it.
    Event<> peerCaughtUp;

    // For the matchmaking screen.
    Event<> opponentJoined;
    /// `oppenentPlayerData` has arrived.
    Event<> AssignOpponentName;
    /// The network has not come back, and the menu is about to be loaded anew.
    Event<> searchLost;

    const PacketDispatch& dispatch() const { return dispatch_; }

private:
    void onFrame() override;
    void onPause() override { tellPause(true); }
    void onResume() override { tellPause(false); }
    void onQuit() override;
    void onHide() override;

    void handleClose();
    void tellPause(bool paused);
    void send(ObjectPacket&& packet);
    void sendText(const std::string& text);

    PacketDispatch dispatch_{*this};
    bool hasLeftARoom_ = false;
};

}  // namespace tallowby
