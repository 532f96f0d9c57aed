#pragma once

#include <optional>
#include <string>

#include "backend/rooms/room_contracts.h"
#include "multiplayer/packets/packets.h"

namespace tallowby {

/// What the match shows while it is kept waiting.
enum class PresencePanel { plaaseWaittext, waittingForOpponentpopup, reConnectingpopup };

/// The match, as the socket client sees it. Absent outside the match scene.
///
/// From RoomMatch come isOver(), PlayerLeftGameOver() and OpenGamePanelUserLoseGame().
class MatchLink : public RoomMatch {
public:
    static MatchLink* find() { return dynamic_cast<MatchLink*>(RoomMatch::find()); }

    /// The match is over and `GameOverPanel` is up.
    virtual bool isResultShown() const = 0;
    /// A peer who stays away now forfeits: the balls do not yet decide, and he still has balls to bat.
    virtual bool isClaimable() const = 0;

    /// The peer's ready packet has come, and has been answered if it needed that.
    virtual void StartGame() = 0;
    /// The peer asks for every packet and none has been sent: repeat the handshake's first step.
    virtual void PlayerDataSendWhenStop() = 0;
    /// The own ball that is being booked, for SendPlayerData(MessageId::gameData).
    virtual GameData ownBallRecord() const = 0;
    /// A ball of the peer. It may come out of turn, or be one that cannot be replayed.
    virtual void OpponentGamePlay(const GameData& opponentGameData) = 0;

    virtual void setShown(PresencePanel panel, bool shown) = 0;
    /// Reconnecting has been given up.
    virtual void OpenNetworkPopup() = 0;

    /// The peer's rematch packet, which has been stored in `reMatchData`.
    virtual void onPeerRematch(const Rematch& wish) = 0;
    /// The relay says that the peer has left, and the result is on screen.
    virtual void onPeerLeftResult() = 0;
    /// The connection has closed while the result is on screen: it is not tried again.
    virtual void onConnectionLostOnResult() = 0;

    void hideReConnectingpopup() final { setShown(PresencePanel::reConnectingpopup, false); }

    // What this side's ready packet says. The match fills them in when it starts.
    bool isReadyForGame = false;
    /// This side's ready packet went out while the connection was up.
    bool isReadySentLive = false;
    int selecetedBatId = 0;
    int sixerValue = 0;

    // Written by the socket client.
    /// The peer's ready packet has come: he is in this match, and his fee with him.
    bool isPeerIn = false;
    std::string opponentSelectedBatType;
    std::optional<Rematch> reMatchData;
};

}  // namespace tallowby
