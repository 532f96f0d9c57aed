/*
 * Keeps two counters in the preferences: the version this device holds and the highest one the
 * backend has acknowledged. buildRequestBody draws a number here for each operation that
 * isAccountChange accepts, which raises the held counter. Acknowledgements only raise either
 * counter, while holdBackendsVersion and forgetAcknowledged overwrite and so can lower one.
 */
#include "backend/requests/account_version.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/app.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

constexpr std::string_view kHeldKey = "AccountVersion";
constexpr std::string_view kAcknowledgedKey = "AccountVersionAcknowledged";
constexpr std::string_view kReplyKey = "AccountVersion";

// Writes only when the value differs, so a repeated acknowledgement costs no write.
void keep(std::string_view key, int version) {
    if (prefs().getInt(key) != version) prefs().setInt(key, version);
}

}  // namespace

bool isAccountChange(HTTP_STATE state) {
    switch (state) {
        case UPDATE_PROFILE_FBID:
        case UPDATE_PROFILE_MATCH_DETAILS:
        case UPDATE_PROFILE_FLAG:
        case UPDATE_PROFILE_RUN_MATCHES:
        case UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT:
        case UPDATE_PROFILE_SAVE_BAG_DATA:
        case UPDATE_PROFILE_ENERGY_DATA:
        case UPDATE_PROFILE_FTUE_COMPLETED:
        case UPDATE_PROFILE_UUID:
        case UPDATE_PROFILE_DEVICE_CHANGE:
        case UPDATE_PROFILE_COIN_TIMER:
        case UPDATE_PROFILE_NEW_USER_AD_COUNTER:
        case UPDATE_COUNTRY_CODE:
        case STORE_DATA_API:
        case UPDATE_CHALLENGE_GLOBAL_LEADERBOARD:
        case UPDATE_CHALLENGE_TODAY_LEADERBOARD:
        case UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD:
        case UPDATE_MULTIPLAYER_TODAY_LEADERBOARD: return true;
        default: return false;
    }
}

int numberNextChange() {
    // Stops at the largest int, where adding one would overflow: 7 gives 8, but the maximum gives
    // itself again.
    const int number = heldVersion() + (heldVersion() < std::numeric_limits<int>::max() ? 1 : 0);
    keep(kHeldKey, number);
    return number;
}

int heldVersion() {
    return std::max(0, prefs().getInt(kHeldKey));
}

int acknowledgedVersion() {
    return std::max(0, prefs().getInt(kAcknowledgedKey));
}

void acknowledgeVersion(int version) {
    keep(kAcknowledgedKey, std::max(acknowledgedVersion(), version));
    // A backend that numbered a change itself may have passed this device's count.
    keep(kHeldKey, std::max(heldVersion(), version));
}

// Unlike acknowledgeVersion this takes no maximum: with 9 held, a backend copy at 5 leaves both
// counters at 5.
void holdBackendsVersion(int version) {
    keep(kHeldKey, version);
    keep(kAcknowledgedKey, version);
}

void forgetAcknowledged(int version) {
    keep(kAcknowledgedKey, version);
}

// A negative version reads as 0, while an absent one stays distinguishable as nullopt.
std::optional<int> versionIn(const JsonReader& root) {
    const auto version = root.find(kReplyKey);
    if (!version) return std::nullopt;
    return std::max(0, version->integer());
}

}  // namespace tallowby
