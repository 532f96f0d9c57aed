/*
 * Pays a coin grant in two steps, first noting it in a preference and then paying and clearing it
 * after the flight, so that a grant whose task ends early is not lost.
 */
#include "services/ads/other_coins.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr double kFlightSeconds = 1;

void payIfPending(OtherCoins grant) {
    // The first payer sets the key to 0, so a later call for the same grant pays nothing.
    if (prefs().getInt(pref::kOtherCoinsPending) != static_cast<int>(grant)) return;
    EconomyManager::instance().AddCoins(amountOf(grant));
    prefs().setInt(pref::kOtherCoinsPending, 0);
}

}  // namespace

int amountOf(OtherCoins grant) {
    const EconomyManager& wallet = EconomyManager::instance();
    return grant == OtherCoins::Video ? wallet.adVideoReward : wallet.FreeCoinsValue();
}

Task AddAnimationCoins(OtherCoins grant) {
    CheckISOtherCoinAdd();  // The key holds one grant, and the other may still be in flight.
    prefs().setInt(pref::kOtherCoinsPending, static_cast<int>(grant));
    co_await seconds(kFlightSeconds);
    payIfPending(grant);
}

void CheckISOtherCoinAdd() {
    payIfPending(OtherCoins::FreeGift);
    payIfPending(OtherCoins::Video);
}

}  // namespace tallowby
