#pragma once

#include <string_view>

/// Takes attributes of a server profile over: the steps that a welcome and an account merge share.
/// Each throws at a value that is missing or malformed, and never stores it.
namespace tallowby {

class JsonReader;

/// An integer, and the value of a coded number. A negative one is malformed.
int countAt(const JsonReader& object, std::string_view key);
int decodedAt(const JsonReader& profile, std::string_view key);
/// Whether the profile names this device.
bool isOnThisDevice(const JsonReader& profile);

/// Coins, diamonds and the energy capacity.
void adoptBalances(const JsonReader& profile);
void adoptXp(const JsonReader& profile);
void adoptCareer(const JsonReader& profile);
void adoptFlags(const JsonReader& profile);
/// The user id and the social id.
void adoptIds(const JsonReader& profile);
// The next three take the backend's copy over what this device may still have standing of it.

/// Leaves the clock alone when the profile has no start for it.
void adoptFreeCoinsClock(const JsonReader& profile, std::string_view emptyClaim);
/// These two are optional: 0, and the empty code, when missing.
void adoptGameCount(const JsonReader& profile, std::string_view logPrefix);
void adoptCountryCode(const JsonReader& profile);

/// Hands the stored code to the tracker, which looks the country up when there is none.
void trackStoredCountry();
void restartFreeCoinsClock();

}  // namespace tallowby
