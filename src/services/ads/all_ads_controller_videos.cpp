/*
 * Runs the rewarded-video half of the ad policy over three separate allowances. A request is
 * either turned down or parked as the one waiting video; the completion call takes that entry out,
 * spends one video of its allowance and then runs the caller's grant. Meanwhile the physics step
 * refills allowances whose window has run out, and the two server replies bring stored or adopted
 * state up to date. Only the coin allowance is reported to the backend from here.
 */
#include "contracts/analytics.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "services/ads/all_ads_controller.h"
#include "services/ads/other_coins.h"

namespace tallowby {
namespace {

constexpr VideoAllowance::Keys kCoinKeys{"CoinRewardVideoAdShow", "CoinRewardVideoShowCount",
                                         "CoinRewardVideoAdSetTimer", "START_COIN_TIME_REWARD_VIDEO"};
constexpr VideoAllowance::Keys kEnergyKeys{"EnergyRewardVideoAdShow", "EnergyRewardVideoShowCount",
                                           "EnergyRewardVideoAdSetTimer", "START_ENERGY_TIME_REWARD_VIDEO"};
constexpr VideoAllowance::Keys kBagKeys{"BagRewardVideoAdShow", "BagRewardVideoShowCount",
                                        "BagRewardVideoAdSetTimer", "START_BAG_TIME_REWARD_VIDEO"};

void reportCoinAllowance() {
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT);
}

void logVideoReward(std::string_view kind, int countThisRun) {
    FirebaseEventManager::FirebaseCallEvent(EventName::video_rewards, ParameterName::Video_Rewards,
                                            fmt::format("{}_{}", kind, countThisRun));
}

}  // namespace

AllAdsController::AllAdsController(Node& node)
    : Behaviour(node), coin(kCoinKeys), energy(kEnergyKeys), bag(kBagKeys) {}

void AllAdsController::IntialValueOfRewardAdsTimer() {
    isWELCOMEApiCall = true;
    // Only the coin allowance starts afresh whenever it has no window. The backend keeps a copy of
    // it for a device that signs in to the account, so it hears of that as of every other refill.
    const bool coinStartsAfresh = !coin.isWindowRunning();
    // The refill must come before restore(), which reads the stored count back. With no window, a
    // stored 3 becomes 5 if the server now grants 5, while energy and bag keep their stored count.
    if (coinStartsAfresh) coin.refill();
    for (VideoAllowance* allowance : {&coin, &energy, &bag}) allowance->restore();
    if (coinStartsAfresh) reportCoinAllowance();
}

void AllAdsController::ImplementServerValue() {
    coin.adoptWindow();
    reportCoinAllowance();
}

void AllAdsController::onPhysicsStep() {
    if (!isServerTimeReady()) return;
    // A refill clears the timer key, so tick() is true for one step per window and the report goes
    // out once.
    if (coin.tick()) reportCoinAllowance();
    bag.tick();
    energy.tick();
}

VideoAllowance* AllAdsController::allowanceFor(ShowVideoAdState purpose) {
    using enum ShowVideoAdState;
    if (purpose == videoCoin) return &coin;
    if (purpose == energyVideo || purpose == energyVideoChallenge) return &energy;
    // Null means that no allowance limits this purpose; the purposes not named above all draw on
    // the bag's.
    return purpose == challengeExtraChance ? nullptr : &bag;
}

void AllAdsController::ShowRewardsAds(ShowVideoAdState purpose, Callback grant) {
    const VideoAllowance* allowance = allowanceFor(purpose);
    if (allowance && !allowance->isAvailable()) return;
    // On false nothing is stored, and `grant` is dropped without a call.
    if (showFirstReadyVideo()) showVideoAdState = {purpose, std::move(grant)};
}

void AllAdsController::CompleteVideoAd() {
    // Emptying the slot first makes a repeated completion do nothing, so one video cannot be
    // counted or paid twice.
    const auto video = std::exchange(showVideoAdState, {});
    if (!video) return;
    VideoAllowance* allowance = allowanceFor(video->state);
    if (allowance) allowance->countVideo();
    if (allowance == &coin) {
        reportCoinAllowance();
        payVideoCoins();
    }
    if (video->callback) video->callback();
    if (allowance == &energy) logVideoReward("energy", ++energyVideoAdCount);
}

void AllAdsController::payVideoCoins() {
    start(AddAnimationCoins(OtherCoins::Video));
    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, amountOf(OtherCoins::Video),
                                               CurrencyPlacement::ad_view, CurrencySource::Video);
    // The counter goes up here, and the log below reuses it: the first video of a run gives 1 in
    // both events.
    FirebaseEventManager::FirebaseCallEventStrings(
        EventName::rewarded_shown, ParameterName::Rewarded_ad,
        fmt::format("rewarded_ad_mainmenu_{}", ++coinVideoAdCount));
    logVideoReward("coins", coinVideoAdCount);
}

}  // namespace tallowby
