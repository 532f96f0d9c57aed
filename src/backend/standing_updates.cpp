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

/// In the order of their first change that the backend has not yet taken.
using States = std::vector<HTTP_STATE>;

bool contains(const States& states, HTTP_STATE state) {
    return std::ranges::find(states, state) != states.end();
}

void add(States& states, HTTP_STATE state) {
    if (!contains(states, state)) states.push_back(state);
}

/// A damaged list must never send anything else: a deletion, say.
States standingStates() {
    States states;
    for (const std::string& number : split(prefs().getString(kStandingKey), ',')) {
        const auto value = parseInt(number);
        const auto state = static_cast<HTTP_STATE>(value.value_or(-1));
        if (value && ruleOf(state) && !contains(states, state)) states.push_back(state);
    }
    if (prefs().has(kCatalogueStandingKey)) {
        const int catalogue = prefs().getInt(kCatalogueStandingKey);
        if (catalogue == kCatalogueUnsent) add(states, STORE_DATA_API);
        if (catalogue == kCatalogueDisowned) add(states, FETCH_DATA_API);
    }
    return states;
}

void keep(const States& states) {
    std::string numbers;
    for (const HTTP_STATE state : states) {
        if (!numbers.empty()) numbers += ',';
        numbers += std::to_string(static_cast<int>(state));
    }
    prefs().remove(kCatalogueStandingKey);
    if (numbers != prefs().getString(kStandingKey)) prefs().setString(kStandingKey, numbers);
}

/// Whether a bag's update waits for a payout that changed before it and has not yet reached the
/// backend, or a payout's for such a bag.
bool waitsInBagOrder(HTTP_STATE state) {
    const Rule::BagOrder order = ruleOf(state)->bagOrder;
    if (order == Rule::BagOrder::None) return false;
    for (const HTTP_STATE earlier : standingStates()) {
        if (earlier == state) return false;
        const Rule::BagOrder other = ruleOf(earlier)->bagOrder;
        if (other != Rule::BagOrder::None && other != order) return true;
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
    States states = standingStates();
    add(states, state);
    keep(states);
}

void settleStanding(HTTP_STATE state) {
    States states = standingStates();
    std::erase(states, state);
    keep(states);
}

void dropStandingFor(Adoption adoption) {
    States states = standingStates();
    std::erase_if(states,
                  [adoption](HTTP_STATE state) { return (ruleOf(state)->droppedBy & bit(adoption)) != 0; });
    keep(states);
}

int StandingUpdates::posting(HTTP_STATE state) {
    Flights& flights = flights_[state];
    ++flights.inFlight;
    flights.leftToMerge = false;
    flights.report = boardReportName(state);
    return ++flights.lastTicket;
}

void StandingUpdates::answered(HTTP_STATE state, int ticket, bool accepted) {
    Flights& flights = flights_[state];
    --flights.inFlight;
    if (state == WELCOME_API) checking_ = false;
    // An earlier request's answer says nothing of the values sent since.
    if (accepted && ticket == flights.lastTicket) settle(state, flights);
    // Only an update that the backend took shows that it takes them again: the pace starts afresh.
    if (accepted && ruleOf(state)) pace_.reset();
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
    if (!accountKnown_) return checkAccount();
    sendAgain();
}

/// Whichever request it was, the backend is out of reach.
void StandingUpdates::unanswered(HTTP_STATE state, int /*ticket*/) {
    --flights_[state].inFlight;
    if (state == WELCOME_API) checking_ = false;
    missed();
}

void StandingUpdates::settle(HTTP_STATE state, const Flights& flights) {
    if (isStandingUpdate(state)) settleStanding(state);
    boardReportBooked(state, flights.report);
}

bool StandingUpdates::holdsBack(HTTP_STATE state) {
    if (!ruleOf(state) || !stands(state)) return false;
    // The social login's own update names the account rather than writing its progress, and the
    // login waits for its answer.
    const bool waitsForTheAccount = !accountKnown_ && state != UPDATE_PROFILE_FBID;
    // A found account takes this device's changes only once this device holds it.
    const bool waitsForTheTakeover = state != UPDATE_PROFILE_UUID && stands(UPDATE_PROFILE_UUID);
    const bool waits = waitsForTheAccount || waitsForTheTakeover || waitsInBagOrder(state);
    // An update raised while the account is unknown is a moment to find out.
    if (waits && welcomed_ && !accountKnown_) tryAgain();
    return waits;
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
    accountKnown_ = false;
    // Before the first welcome, the menu's own asks again.
    if (welcomed_) pace_.retry([this] { tryAgain(); });
}

void StandingUpdates::tryAgain() {
    if (!welcomed_ || standingStates().empty()) return;
    if (!platform().network().reachable()) return pace_.retry([this] { tryAgain(); });
    if (!accountKnown_) return checkAccount();
    sendAgain();
}

/// The welcome's own check of the account's owner, which hands the account over when another device
/// has taken it.
void StandingUpdates::checkAccount() {
    if (!welcomed_ || checking_ || standingStates().empty()) return;
    checking_ = true;
    addHttpRequest(WELCOME_API);
}

void StandingUpdates::sendAgain() {
    if (!accountKnown_) return;
    for (const HTTP_STATE state : standingStates()) {
        const Flights& flights = flights_[state];
        if (flights.inFlight > 0 || flights.leftToMerge || holdsBack(state)) continue;
        // This device reports a change of device only once it has taken an account over, or given
        // it up; the flag itself does not outlive the run.
        if (state == UPDATE_PROFILE_DEVICE_CHANGE) HttpRequestHandler::instance().isDeviceChange = true;
        addHttpRequest(state);
    }
}

}  // namespace tallowby
