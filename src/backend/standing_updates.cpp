#include "backend/standing_updates.h"

#include <algorithm>
#include <array>
#include <vector>

#include "backend/http_request_handler.h"
#include "backend/leaderboard/board_reports.h"
#include "engine/app.h"
#include "platform/text.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

/// The operations' numbers, separated by commas.
constexpr std::string_view kStandingKey = "StandingUpdates";
/// What an earlier version kept of the catalogue alone: 1 a store to send, 2 a fetch to make.
constexpr std::string_view kCatalogueStandingKey = "BatDataStanding";
constexpr int kCatalogueUnsent = 1;
constexpr int kCatalogueDisowned = 2;

constexpr unsigned bit(Adoption adoption) {
    return 1U << static_cast<unsigned>(adoption);
}

/// A welcome for a new player, a found account and a backend that is ahead replace this device's
/// copy of everything.
constexpr unsigned kWhole =
    bit(Adoption::NewPlayer) | bit(Adoption::FoundAccount) | bit(Adoption::BackendAhead);
/// What a welcome with a profile at a higher level takes over.
constexpr unsigned kProfile = kWhole | bit(Adoption::HigherProfile);

/// Everything that may stand, and the adoptions that drop it.
struct Rule {
    HTTP_STATE state;
    unsigned droppedBy;
    /// Stands from the moment that it is sent, rather than only when raised.
    bool standsWhenSent = true;
    /// A bag and what it pays reach the backend in the order in which they changed, the one after
    /// the other, so that the backend never holds a bag's payout while it still holds the bag as
    /// ready: the bag's opening goes before its payout, and a payout taken back before the bag
    /// returns.
    enum class BagOrder { None, Bag, Payout } bagOrder = BagOrder::None;
};

constexpr std::array kRules{
    Rule{UPDATE_PROFILE_FBID, kProfile},
    Rule{UPDATE_PROFILE_MATCH_DETAILS, kProfile, true, Rule::BagOrder::Payout},
    Rule{UPDATE_PROFILE_FLAG, kProfile},
    Rule{UPDATE_PROFILE_RUN_MATCHES, kProfile},
    Rule{STORE_DATA_API, kWhole, true, Rule::BagOrder::Payout},
    Rule{FETCH_DATA_API, kWhole, false},
    Rule{UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT, kWhole},
    Rule{UPDATE_PROFILE_SAVE_BAG_DATA, kWhole, true, Rule::BagOrder::Bag},
    Rule{UPDATE_PROFILE_ENERGY_DATA, kWhole},
    Rule{UPDATE_PROFILE_FTUE_COMPLETED, kWhole},
    Rule{UPDATE_PROFILE_UUID, kWhole},
    Rule{UPDATE_PROFILE_DEVICE_CHANGE, kWhole},
    Rule{UPDATE_PROFILE_COIN_TIMER, kWhole | bit(Adoption::FreeCoinsClock)},
    Rule{UPDATE_PROFILE_NEW_USER_AD_COUNTER, kWhole | bit(Adoption::GameCount)},
    Rule{UPDATE_COUNTRY_CODE, kWhole | bit(Adoption::CountryCode)},
    Rule{UPDATE_CHALLENGE_TODAY_LEADERBOARD, kWhole, false},
    Rule{UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, kWhole, false},
};

const Rule* ruleOf(HTTP_STATE state) {
    const auto rule = std::ranges::find(kRules, state, &Rule::state);
    return rule == kRules.end() ? nullptr : &*rule;
}

/// Each update that the backend has not yet taken, once or twice: at its earliest change since it
/// was last taken, and at its latest, in the order in which they were made.
using Changes = std::vector<HTTP_STATE>;
/// The same, once each, in the order of their earliest changes.
using States = std::vector<HTTP_STATE>;

bool contains(const States& states, HTTP_STATE state) {
    return std::ranges::find(states, state) != states.end();
}

void add(Changes& changes, HTTP_STATE state) {
    if (!contains(changes, state)) changes.push_back(state);
}

/// A damaged list must never send anything else: a deletion, say.
Changes standingChanges() {
    constexpr auto kMostEach = 2;
    Changes changes;
    for (const std::string& number : split(prefs().getString(kStandingKey), ',')) {
        const auto value = parseInt(number);
        const auto state = static_cast<HTTP_STATE>(value.value_or(-1));
        if (value && ruleOf(state) && std::ranges::count(changes, state) < kMostEach)
            changes.push_back(state);
    }
    if (prefs().has(kCatalogueStandingKey)) {
        const int catalogue = prefs().getInt(kCatalogueStandingKey);
        if (catalogue == kCatalogueUnsent) add(changes, STORE_DATA_API);
        if (catalogue == kCatalogueDisowned) add(changes, FETCH_DATA_API);
    }
    return changes;
}

States standingStates() {
    States states;
    for (const HTTP_STATE state : standingChanges()) add(states, state);
    return states;
}

void keep(const Changes& changes) {
    std::string numbers;
    for (const HTTP_STATE state : changes) {
        if (!numbers.empty()) numbers += ',';
        numbers += std::to_string(static_cast<int>(state));
    }
    prefs().remove(kCatalogueStandingKey);
    if (numbers != prefs().getString(kStandingKey)) prefs().setString(kStandingKey, numbers);
}

/// Where the update's earliest and latest changes stand among the changes.
struct Span {
    std::ptrdiff_t earliest;
    std::ptrdiff_t latest;
};

Span spanOf(const Changes& changes, HTTP_STATE state) {
    const auto earliest = std::ranges::find(changes, state);
    const auto latest = std::ranges::find(changes.rbegin(), changes.rend(), state);
    return {earliest - changes.begin(), changes.rend() - latest - 1};
}

/// Whether a payout's update waits for a bag changed before the payout's latest change, or a bag's
/// for a payout changed before the bag's latest change. Where their changes are interleaved (free
/// coins standing when a bag is opened and pays), the bag goes first: the backend may then hold the
/// bag opened and not yet what it paid, never the bag ready and what it paid.
bool waitsInBagOrder(HTTP_STATE state) {
    using enum Rule::BagOrder;
    const Rule::BagOrder order = ruleOf(state)->bagOrder;
    if (order == None) return false;
    const Changes changes = standingChanges();
    const Span own = spanOf(changes, state);
    for (const HTTP_STATE other : standingStates()) {
        const Rule::BagOrder otherOrder = ruleOf(other)->bagOrder;
        if (otherOrder == None || otherOrder == order) continue;
        const Span theirs = spanOf(changes, other);
        const bool changedBefore = theirs.earliest < own.latest;
        const bool interleaved = changedBefore && own.earliest < theirs.latest;
        if (changedBefore && (order == Payout || !interleaved)) return true;
    }
    return false;
}

}  // namespace

bool isStandingUpdate(HTTP_STATE state) {
    const Rule* rule = ruleOf(state);
    return rule && rule->standsWhenSent;
}

bool stands(HTTP_STATE state) {
    return contains(standingStates(), state);
}

void raiseStanding(HTTP_STATE state) {
    Changes changes = standingChanges();
    // Its earliest change stays where it is, and this is its latest.
    const auto earliest = std::ranges::find(changes, state);
    if (earliest != changes.end())
        changes.erase(std::remove(std::next(earliest), changes.end(), state), changes.end());
    changes.push_back(state);
    keep(changes);
}

void settleStanding(HTTP_STATE state) {
    Changes changes = standingChanges();
    std::erase(changes, state);
    keep(changes);
}

void dropStandingFor(Adoption adoption) {
    Changes changes = standingChanges();
    std::erase_if(changes,
                  [adoption](HTTP_STATE state) { return (ruleOf(state)->droppedBy & bit(adoption)) != 0; });
    keep(changes);
}

int StandingUpdates::posting(HTTP_STATE state) {
    Flights& flights = flights_[state];
    ++flights.inFlight;
    flights.leftToMerge = false;
    flights.heldBack = false;
    flights.missesBefore = misses_;
    flights.report = boardReportName(state);
    if (state == WELCOME_API) welcomeFailed_ = false;
    return ++flights.lastTicket;
}

void StandingUpdates::answered(HTTP_STATE state, int ticket, bool accepted) {
    Flights& flights = flights_[state];
    --flights.inFlight;
    // The check of the account says nothing of whether the backend takes the updates.
    const bool showsBackendTakes = ruleOf(state) || (state == WELCOME_API && !checking_);
    if (state == WELCOME_API) {
        // Read, but refused or not applied: no better than no answer.
        accepted = accepted && !std::exchange(welcomeFailed_, false);
        checking_ = askedAgain_ = false;
    }
    if (state == GET_TIME) return accepted ? timePace_.reset() : askTimeAgain();
    // An earlier request's answer says nothing of the values sent since, nor of a change held back,
    // nor of how the backend takes what was sent after it.
    const bool latest = accepted && ticket == flights.lastTicket;
    if (latest && !flights.heldBack) settle(state, flights);
    const bool stuck = latest && stalled(state, flights);
    // Only an update that the backend took, sent after the latest miss, shows that it takes them
    // again: the pace starts afresh.
    if (latest && showsBackendTakes && !stuck && flights.missesBefore == misses_) pace_.reset();
    if (!accepted && state == UPDATE_PROFILE_FBID) {
        // The backend holds the social id for another profile: the merge that follows decides.
        flights.leftToMerge = true;
        return;
    }
    if (!accepted) {
        // Not an acceptance, so no answer: the update stands, and the account may have moved meanwhile.
        if (stands(state) || state == WELCOME_API) missed();
        return;
    }
    // A later request has missed since: the pace says when to send again.
    if (pace_.waiting()) return;
    if (!accountKnown_) return checkAccount();
    sendAgain(stuck ? std::optional(state) : std::nullopt);
}

/// Whichever request it was, the backend is out of reach.
void StandingUpdates::unanswered(HTTP_STATE state, int /*ticket*/) {
    --flights_[state].inFlight;
    if (state == GET_TIME) return askTimeAgain();
    if (state == WELCOME_API) checking_ = askedAgain_ = false;
    missed();
}

/// A failure while a repeat waits starts no second one.
void StandingUpdates::askTimeAgain() {
    timePace_.retry([] { addHttpRequest(GET_TIME); });
}

void StandingUpdates::settle(HTTP_STATE state, const Flights& flights) {
    if (isStandingUpdate(state)) settleStanding(state);
    boardReportBooked(state, flights.report);
}

bool StandingUpdates::stalled(HTTP_STATE state, const Flights& flights) const {
    return flights.inFlight == 0 && !flights.heldBack && stands(state) &&
           boardReportName(state) == flights.report;
}

bool StandingUpdates::holdsBack(HTTP_STATE state) {
    if (!ruleOf(state) || !stands(state)) return false;
    // The social login's own update names the account rather than writing its progress, and the
    // login waits for its answer.
    const bool waitsForTheAccount = !accountKnown_ && state != UPDATE_PROFILE_FBID;
    // A found account takes this device's changes only once this device holds it.
    const bool waitsForTheTakeover = state != UPDATE_PROFILE_UUID && stands(UPDATE_PROFILE_UUID);
    const bool waits = waitsForTheAccount || waitsForTheTakeover || waitsInBagOrder(state);
    if (!waits) return false;
    flights_[state].heldBack = true;
    // An update raised while the account is unknown is a moment to find out.
    if (welcomed_ && !accountKnown_) tryAgain();
    return true;
}

void StandingUpdates::welcomeThrough() {
    welcomed_ = true;
    accountKnown_ = true;
    sendAgain();
}

void StandingUpdates::watchNetwork(bool reachable) {
    const bool returned = reachable && !wasReachable_;
    wasReachable_ = reachable;
    if (!returned) return;
    pace_.reset();
    tryAgain();
}

void StandingUpdates::missed() {
    ++misses_;
    accountKnown_ = false;
    pace_.retry([this] { tryAgain(); });
}

void StandingUpdates::tryAgain() {
    if (welcomed_ && standingStates().empty()) return;
    if (!platform().network().reachable()) return pace_.retry([this] { tryAgain(); });
    // Without a welcome there is no configuration and no account to send anything to.
    if (!welcomed_) return askWelcome();
    if (!accountKnown_) return checkAccount();
    sendAgain();
}

void StandingUpdates::askWelcome() {
    if (flights_[WELCOME_API].inFlight > 0) return;
    askedAgain_ = true;
    addHttpRequest(WELCOME_API);
}

/// The welcome's own check of the account's owner, which hands the account over when another device
/// has taken it.
void StandingUpdates::checkAccount() {
    if (!welcomed_ || checking_ || standingStates().empty()) return;
    checking_ = true;
    addHttpRequest(WELCOME_API);
}

void StandingUpdates::sendAgain(std::optional<HTTP_STATE> stalledState) {
    if (!accountKnown_) return;
    for (const HTTP_STATE state : standingStates()) {
        if (state == stalledState) {
            pace_.retry([this] { tryAgain(); });
            continue;
        }
        const Flights& flights = flights_[state];
        if (flights.inFlight > 0 || flights.leftToMerge || holdsBack(state)) continue;
        // This device reports a change of device only once it has taken an account over, or given
        // it up; the flag itself does not outlive the run.
        if (state == UPDATE_PROFILE_DEVICE_CHANGE) HttpRequestHandler::instance().isDeviceChange = true;
        HttpRequestHandler::instance().sendStanding(state);
    }
}

}  // namespace tallowby
