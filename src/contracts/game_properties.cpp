/*
 * Keeps game-wide values in the preferences, where a getter and its setter share one key and
 * nothing is cached in between. The calls go through the current app, so they need an App::Scope.
 */
#include "contracts/game_properties.h"

#include "engine/app.h"

namespace tallowby {
namespace {

constexpr std::string_view kLookupDate = "userIPAddressSavedDate";
constexpr std::string_view kLookupUrl = "IPTrackUrl";
constexpr std::string_view kCountryEdited = "CountryEdited";
constexpr std::string_view kCountryCode = "sCountryCode";

// With appVersion 1.2 the key is STATIC_JSON_DATA_1.2, so after an update the getter finds nothing
// until that version stores its own.
std::string configurationKey() {
    return "STATIC_JSON_DATA_" + settings().text("appVersion");
}

}  // namespace

std::string GameProperties::STATIC_JSON_DATA() {
    return prefs().getString(configurationKey());
}
void GameProperties::setSTATIC_JSON_DATA(std::string_view json) {
    prefs().setString(configurationKey(), json);
}

std::string GameProperties::userIPAddressSavedDate() {
    return prefs().getString(kLookupDate);
}
void GameProperties::setUserIPAddressSavedDate(std::string_view date) {
    prefs().setString(kLookupDate, date);
}

std::string GameProperties::IPTrackUrl() {
    // The built-in address is only the fallback, but as an argument it is put together on every
    // call.
    return prefs().getString(kLookupUrl, builtInIPTrackUrl());
}
void GameProperties::setIPTrackUrl(std::string_view url) {
    prefs().setString(kLookupUrl, url);
}

std::string GameProperties::builtInIPTrackUrl() {
    // The parts are joined as they are, so the address setting must bring its own trailing slash.
    return settings().text("addresses.ipLookup") +
           "json?fields=countryCode&key=" + settings().text("ipLookup.key");
}

int GameProperties::CoutryCodeEdited() {
    return prefs().getInt(kCountryEdited);
}
void GameProperties::setCoutryCodeEdited(int edited) {
    prefs().setInt(kCountryEdited, edited);
}

std::string GameProperties::sCountryCode() {
    return prefs().getString(kCountryCode);
}
void GameProperties::setSCountryCode(std::string_view code) {
    prefs().setString(kCountryCode, code);
}

}  // namespace tallowby
