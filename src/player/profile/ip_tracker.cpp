/*
 * Looks up the player's country code over HTTP and keeps it in the tracker and the game
 * properties. refresh() starts from the stored code and asks again when that is empty or the last
 * lookup is old. A readable reply goes to adopt(), which respects a country the player has chosen.
 */
#include "player/profile/ip_tracker.h"

#include "contracts/game_events.h"
#include "contracts/game_properties.h"
#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

constexpr double kFreshSeconds = 24 * 60 * 60;

bool lastLookupIsStale() {
    const std::string saved = GameProperties::userIPAddressSavedDate();
    // No date counts as not stale; a player without a code is already covered by the empty check
    // in refresh().
    if (saved.empty()) return false;
    const auto date = DateTime::parse(saved);
    // The absolute value also catches a clock set back: a date 25 hours ahead is as stale as one
    // 25 hours old. A date that cannot be parsed is stale too.
    return !date || std::abs(platform().clock().utcNow().secondsSince(*date)) > kFreshSeconds;
}

/// Any JSON is an answer: the service's error objects give the empty code.
std::optional<CountryCodeData> readAnswer(std::string_view body) {
    try {
        const auto code = JsonReader::parse(body).find("countryCode");
        return CountryCodeData{code ? code->text() : std::string()};
    } catch (const std::runtime_error& error) {
        logError("The country lookup's reply cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void CIPTracker::refresh() {
    SetCountryCode(GameProperties::sCountryCode());
    if (GetCountryCode().empty()) GetUserCountryCode();
    if (lastLookupIsStale()) GetUserCountryCode();
}

Task CIPTracker::lookUp() {
    auto fetch = platform().http().send({.url = GameProperties::IPTrackUrl()});
    const WebReply reply = co_await fetch;
    // A failed or unreadable reply changes nothing, and the saved date stays as it was, so a stale
    // lookup remains due.
    if (reply.transportFailed()) {
        logDebug("The country lookup failed: {}", reply.transportError);
    } else if (const auto answer = readAnswer(reply.body)) {
        adopt(*answer);
    }
}

void CIPTracker::adopt(const CountryCodeData& answer) {
    m_CountryCodeData = answer;
    // Once the player has picked a country, the answer is still recorded and reported below, but
    // the code in use stays his.
    if (GameProperties::CoutryCodeEdited() == 0) {
        GameProperties::setSCountryCode(answer.countryCode);
        GameEvents::GetCountryCode(answer.countryCode);
    }
    prefs().setString(pref::kReportedCountryCode, answer.countryCode);
    addHttpRequest(HTTP_STATE::UPDATE_COUNTRY_CODE);
    // Stamped for any readable answer, even one with an empty code.
    GameProperties::setUserIPAddressSavedDate(platform().clock().utcNow().text());
}

}  // namespace tallowby
