#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "backend/retry_pace.h"
#include "contracts/http_state.h"

/// The updates that have not yet reached the backend.
///
/// What the backend holds for an account is always a state that one of its devices was really in,
/// and it only moves forward. So an update stands from the moment it is asked for until the backend
/// has accepted the latest request of its kind, sent after its latest change; anything else (a
/// refusal, an error page, an unreadable answer, no answer, a kill) leaves it standing, and which
/// updates stand is kept in the preferences, in the order of their latest change. Nothing standing
/// goes out before the welcome has shown that the account is still this device's, nor after a lost
/// contact before the same check has been made again. What stands is then sent again, its body built
/// from the values of that moment, on a paced timer for as long as the backend cannot be reached.
/// The welcome and the server's time are asked again on their paces in the same way, whatever kept
/// their answer out. Where this device takes the backend's copy over, the table in
/// standing_updates.cpp says what of its own it drops, so that it is never sent over that copy.
namespace tallowby {

/// The ways in which this device takes a copy of the backend's over its own.
enum class Adoption {
    /// A welcome registered this device as a new player, with the server's wallet.
    NewPlayer,
    /// A social login found the account on the backend, and this device took it over.
    FoundAccount,
    /// At a welcome, the backend's version of the account was ahead of this device's.
    BackendAhead,
    /// At a welcome, the backend's profile was at a higher level.
    HigherProfile,
    /// A profile named a start of the free-coins clock.
    FreeCoinsClock,
    /// A profile named the count of a new player's games, or had none.
    GameCount,
    /// A profile named the reported country code, or had none.
    CountryCode,
};

/// The operations that set something of the player's own on the backend, and so stand from the
/// moment they are sent. The catalogue's fetch and today's boards stand only when raised.
bool isStandingUpdate(HTTP_STATE state);

bool stands(HTTP_STATE state);
/// That update has changed: it stands, behind every update that changed before.
void raiseStanding(HTTP_STATE state);
void settleStanding(HTTP_STATE state);
/// The backend's copy of what the adoption takes over is the newer, so nothing of it stands.
void dropStandingFor(Adoption adoption);

/// The requests in flight of each operation, and when to ask again for what the backend has not
/// yet taken or given: what stands, the welcome and the server's time. Every answer of every request
/// comes here, so no repeat goes around this pacing. One for each run of the backend client, since
/// nothing in flight outlives it.
class StandingUpdates {
public:
    /// Called as a request is posted. Gives the ticket that its answer brings back.
    int posting(HTTP_STATE state);
    /// The backend has answered that request, taking it or not.
    void answered(HTTP_STATE state, int ticket, bool accepted);
    /// That request has had no answer at all.
    void unanswered(HTTP_STATE state, int ticket);

    /// Whether that update waits instead of going out now: until the account is known to be this
    /// device's, and behind the updates that must reach the backend first. A change so held is
    /// never taken as sent by an earlier request's acceptance.
    bool holdsBack(HTTP_STATE state);
    /// The welcome in flight only checks the account's owner.
    bool checkingAccount() const { return checking_; }
    /// The welcome in flight was asked again by the pace, so its failure needs no popup: the player
    /// has been told once, or has had his welcome.
    bool asksQuietly() const { return checking_ || askedAgain_; }
    /// Whether a welcome has been applied in this run.
    bool welcomed() const { return welcomed_; }

    /// A welcome has been applied to its end, or has found the account still this device's: what
    /// stands goes out now.
    void welcomeThrough();
    /// The welcome's answer was read but not applied: it is asked again, like one never answered.
    void welcomeFailed() { welcomeFailed_ = true; }
    /// Called every frame: the network's return is a moment to send again.
    void watchNetwork(bool reachable);

private:
    struct Flights {
        int lastTicket = 0;
        int inFlight = 0;
        /// A refused social id, whose merge sends again what it needs; the next start tries it anew.
        bool leftToMerge = false;
        /// The name under which the latest request reported today's board.
        std::string report{};
        /// A change has been held back since the latest request was posted.
        bool heldBack = false;
        /// The misses before the latest request was posted.
        int missesBefore = 0;
    };

    void settle(HTTP_STATE state, const Flights& flights);
    /// Whether the acceptance left its update standing with nothing newer to send: sent again at
    /// once, it would be sent again at every answer.
    bool stalled(HTTP_STATE state, const Flights& flights) const;
    /// The backend did not take something: from now on the account has to be checked again.
    void missed();
    void tryAgain();
    void askWelcome();
    void askTimeAgain();
    void checkAccount();
    /// Sends what stands, but for an update that stalled, which waits for the pace.
    void sendAgain(std::optional<HTTP_STATE> stalledState = {});

    std::map<HTTP_STATE, Flights> flights_;
    RetryPace pace_{pace::kStanding};
    RetryPace timePace_{pace::kServerTime};
    bool welcomed_ = false;
    bool accountKnown_ = false;
    bool checking_ = false;
    bool askedAgain_ = false;
    bool welcomeFailed_ = false;
    bool wasReachable_ = true;
    int misses_ = 0;
};

}  // namespace tallowby
