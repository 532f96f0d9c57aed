#pragma once

#include "engine/owner.h"

namespace tallowby {

class MainSocketConnection;
struct GameLeft;

/// Watches the peer and the connection, with three countdowns and a probe:
///
///   silence watchdog      9 s without a packet after "joined" start the opponent wait
///   opponent wait         after 19 s claims a running match, or searches afresh on the menu
///   reconnect countdown   after 19 s without a network, or a relay, gives the connection up
class Presence : public Owner {
public:
    explicit Presence(MainSocketConnection& client) : client_(client) {}

    void StartDataRecevieTimer();
    /// Stops all three countdowns and hides their panels.
    void StopDataRecevieTimer();
    /// Stops the opponent wait and the reconnect countdown, and hides their popups.
    void stopWaits();
    void stopWatchdog();

    /// Starts the opponent wait, or starts it over.
    void restartOpponentWait(int ticks = kWaitTicks);
    /// The peer is in the room, but what the match needs of him does not come: he counts as away.
    void noteOverduePeer();
    void stopOpponentWait() { opponentWait_.cancel(); }
    /// The match scene has started: it takes up a wait that began on the menu or the last result screen.
    void carryIntoMatch();
    void onPeerPause(const GameLeft& packet);
    /// The peer is back from a pause.
    void forgetPeerPause();

    /// Probes the network from now on, every few seconds.
    void watchNetwork();
    void CheckNetConetivity();
    /// Ends the probing and the reconnect countdown.
    void StopCheckNetworkConnection();
    /// Notes when the connection was lost, for the room check.
    void SetTimer();

    /// This side's app is paused.
    bool isGameLeft = false;

private:
    static constexpr int kWaitTicks = 20;

    Task DataReceviceTimer();
    Task WaittingForOpponent(int ticks);
    Task claimForfeit();
    Task searchAfresh();
    Task ReConnectingTimer();
    void stopReconnecting();
    void onProbe(bool online);
    bool isStranded() const;
    void startReconnecting();

    MainSocketConnection& client_;
    JobHandle dataReceviceTimer_;
    JobHandle opponentWait_;
    JobHandle reconnecting_;
    JobHandle probing_;
    /// Game time at which the socket last closed, or the relay last greeted it.
    double lastContactAt_ = 0;
    /// While it is set no new reconnect countdown starts.
    bool isRecconectingCall_ = false;
    /// No silence has run its course in a match since "joined": a starting match says "please wait".
    bool isDataReceviceTimerStar_ = false;
};

}  // namespace tallowby
