#pragma once

#include <map>

#include "contracts/http_state.h"

/// The updates that have not yet reached the backend.
///
/// An update stands from the moment it is asked for until the backend has accepted the latest
/// request of its kind, so that a refusal, a lost transfer or a kill leaves it standing. Which updates
/// stand is kept in the preferences. A standing update goes out again, its body built from the values
/// of that moment, once the welcome is through, and whenever the backend can be reached again. Where
/// the backend's copy proves the newer, what stands is dropped and never sent over it.
namespace tallowby {

/// The operations that set something of the player's own on the backend, and so stand until it has
/// taken them. The catalogue's fetch is not one of them: it stands only when raised.
bool isStandingUpdate(HTTP_STATE state);

bool stands(HTTP_STATE state);
void raiseStanding(HTTP_STATE state);
void settleStanding(HTTP_STATE state);
/// The backend's copy of these is the newer.
void dropStanding(std::initializer_list<HTTP_STATE> states);
/// The backend's copy of everything is the newer.
void dropAllStanding();

/// The requests in flight of each operation, and when to send again what stands. One for each run
/// of the backend client, since nothing in flight outlives it.
class StandingUpdates {
public:
    /// Called as a request is posted. Gives the ticket that its answer brings back.
    int posting(HTTP_STATE state);
    /// The backend has answered that request, taking it or not.
    void answered(HTTP_STATE state, int ticket, bool accepted);
    /// That request has had no answer at all.
    void unanswered(HTTP_STATE state, int ticket);

    /// The welcome has been applied to its end: what stands goes out now, and from now on whenever
    /// the backend is back.
    void welcomeThrough();
    /// Called every frame: the network's return is a moment to send again.
    void watchNetwork(bool reachable);

private:
    struct Flights {
        int lastTicket = 0;
        int inFlight = 0;
        /// The backend turned the latest down, so only the next start tries it again.
        bool refused = false;
    };

    void sendAgain();

    std::map<HTTP_STATE, Flights> flights_;
    bool welcomeThrough_ = false;
    bool contactLost_ = false;
    bool wasReachable_ = true;
};

}  // namespace tallowby
