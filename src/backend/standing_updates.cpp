#include "backend/standing_updates.h"

#include <set>

#include "backend/http_request_handler.h"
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

using States = std::set<HTTP_STATE>;

bool mayStand(HTTP_STATE state) {
    return isStandingUpdate(state) || state == FETCH_DATA_API;
}

/// A damaged list must never send anything else: a deletion, say.
States standingStates() {
    States states;
    for (const std::string& number : split(prefs().getString(kStandingKey), ',')) {
        const auto value = parseInt(number);
        if (value && mayStand(static_cast<HTTP_STATE>(*value)))
            states.insert(static_cast<HTTP_STATE>(*value));
    }
    if (prefs().has(kCatalogueStandingKey)) {
        const int catalogue = prefs().getInt(kCatalogueStandingKey);
        if (catalogue == kCatalogueUnsent) states.insert(STORE_DATA_API);
        if (catalogue == kCatalogueDisowned) states.insert(FETCH_DATA_API);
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

}  // namespace

bool isStandingUpdate(HTTP_STATE state) {
    switch (state) {
        case UPDATE_PROFILE_FBID:
        case UPDATE_PROFILE_MATCH_DETAILS:
        case UPDATE_PROFILE_FLAG:
        case UPDATE_PROFILE_RUN_MATCHES:
        case STORE_DATA_API:
        case UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT:
        case UPDATE_PROFILE_SAVE_BAG_DATA:
        case UPDATE_PROFILE_ENERGY_DATA:
        case UPDATE_PROFILE_FTUE_COMPLETED:
        case UPDATE_PROFILE_UUID:
        case UPDATE_PROFILE_DEVICE_CHANGE:
        case UPDATE_PROFILE_COIN_TIMER:
        case UPDATE_PROFILE_NEW_USER_AD_COUNTER:
        case UPDATE_COUNTRY_CODE: return true;
        default: return false;
    }
}

bool stands(HTTP_STATE state) {
    return standingStates().contains(state);
}

void raiseStanding(HTTP_STATE state) {
    States states = standingStates();
    states.insert(state);
    keep(states);
}

void settleStanding(HTTP_STATE state) {
    States states = standingStates();
    states.erase(state);
    keep(states);
}

void dropStanding(std::initializer_list<HTTP_STATE> states) {
    for (const HTTP_STATE state : states) settleStanding(state);
}

void dropAllStanding() {
    keep({});
}

int StandingUpdates::posting(HTTP_STATE state) {
    Flights& flights = flights_[state];
    ++flights.inFlight;
    return ++flights.lastTicket;
}

void StandingUpdates::answered(HTTP_STATE state, int ticket, bool accepted) {
    Flights& flights = flights_[state];
    --flights.inFlight;
    // An earlier request's answer says nothing of the values sent since.
    if (ticket == flights.lastTicket) {
        flights.refused = !accepted;
        if (accepted && isStandingUpdate(state)) settleStanding(state);
    }
    if (std::exchange(contactLost_, false)) sendAgain();
}

void StandingUpdates::unanswered(HTTP_STATE state, int ticket) {
    Flights& flights = flights_[state];
    --flights.inFlight;
    if (ticket == flights.lastTicket) flights.refused = false;
    contactLost_ = true;
}

void StandingUpdates::welcomeThrough() {
    welcomeThrough_ = true;
    sendAgain();
}

void StandingUpdates::watchNetwork(bool reachable) {
    const bool returned = reachable && !wasReachable_;
    wasReachable_ = reachable;
    if (returned) sendAgain();
}

/// Before the welcome, the backend's copy may yet prove the newer.
void StandingUpdates::sendAgain() {
    if (!welcomeThrough_) return;
    for (const HTTP_STATE state : standingStates()) {
        const Flights& flights = flights_[state];
        if (flights.inFlight > 0 || flights.refused) continue;
        // This device reports a change of device only once it has taken an account over, or given
        // it up; the flag itself does not outlive the run.
        if (state == UPDATE_PROFILE_DEVICE_CHANGE) HttpRequestHandler::instance().isDeviceChange = true;
        addHttpRequest(state);
    }
}

}  // namespace tallowby
