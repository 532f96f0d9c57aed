/*
 * Runs two offers of free coins: a gift that returns on a timer, and a rewarded video with a
 * limited allowance. Neither the timer nor the allowance is kept here; both are read from shared
 * managers and copied to the view, the video's countdown on physics steps and the other texts on
 * frames. Whether the video can be pressed is judged separately, by a repeating check and when the
 * loading panel closes.
 */
#include "menu/home/coin_offers.h"

#include "collection/bags/bag_slot.h"
#include "contracts/analytics.h"
#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "frame/offline_mode.h"
#include "frame/toast.h"
#include "menu/home/main_panel.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/displays/coin_adder.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/ads/other_coins.h"

namespace tallowby {
namespace {

constexpr double kFirstVideoCheckSeconds = 0.1;
constexpr double kVideoCheckEverySeconds = 5;

bool isOffline() {
    return OffineScenarioSystem::instance().isOfflineSenario;
}

}  // namespace

CoinOffers::CoinOffers(Node& root, GameManager& menu)
    : MenuComponent(root, menu), view_(menu.mainPanel().view().leftColumn) {
    listen(view_.giftButton.clicked, [this] { CollectCoin(); });
    listen(view_.videoAdFreeCoins.clicked, [this] { RewardAdsCoin(); });
    // The first ad to load ends the loading gate, and should be on offer as the panel appears.
    listen(menuRequests().DeActive_LoadingPanel, [this] { Active_VideoButton(); });
}

void CoinOffers::onStart() {
    // The video button stays off until a check has found an ad, the first coming after 0.1 seconds
    // and the others 5 seconds apart.
    view_.DisableRewardVideoButton();
    every(kFirstVideoCheckSeconds, kVideoCheckEverySeconds, [this] { Active_VideoButton(); });
}

void CoinOffers::onPhysicsStep() {
    const VideoAllowance& videos = AllAdsController::instance().coin;
    const bool counting = videos.isWindowRunning() && !isOffline();
    // The text's parent is the pill behind it, so the whole countdown comes and goes, not just its
    // digits.
    view_.videoAdTimerText.parent()->setActive(counting);
    if (counting) view_.videoAdTimerText.setText(GetTimeStringfromMilliseconnds(videos.differenceTime));
}

void CoinOffers::onFrame() {
    // Asking for the text is what arms the gift, so it is asked on every panel.
    view_.freeCoinTimerText.setText(
        TimerRewardsEngine::instance().getCurrentTimeText(TimerRewardsEngine::COINS));
    view_.setGiftReady(RewardManager::instance().isTimerisOver);
    view_.freeCoinValueText.setText(std::to_string(amountOf(OtherCoins::FreeGift)) + " FREE");
    view_.videoAdRewardCoinText.setNumber(amountOf(OtherCoins::Video));
    view_.videoAdCounterText.setNumber(AllAdsController::instance().coin.adCounter);
}

void CoinOffers::CollectCoin() {
    // The flag is read and cleared in one step. The first press gets true and collects; another
    // press before the timer sets it again gets false and stops here, without sound or coins.
    if (!std::exchange(RewardManager::instance().isTimerisOver, false)) return;
    playClick();
    CoinAdder::instance().addCoins(view_.CoinRefImage);
    start(AddAnimationCoins(OtherCoins::FreeGift));

    const int coins = amountOf(OtherCoins::FreeGift);
    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, coins, CurrencyPlacement::free_Coin,
                                               CurrencySource::Others);
    FirebaseEventManager::FirebaseCallEventStrings(EventName::free_coins, ParameterName::coins,
                                                   std::to_string(coins));
    TimerRewardsEngine::instance().rewardClaimed(TimerRewardsEngine::COINS);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_COIN_TIMER);
}

void CoinOffers::RewardAdsCoin() {
    // Tested before the button is turned off, so a press without a network leaves it as it was.
    if (!requireNetwork()) return;
    // Keeps a second press from asking for another video. Active_VideoButton() turns the button on
    // again at a later check, if its conditions hold.
    view_.DisableRewardVideoButton();
    const auto flyCoins = [this] { CoinAdder::instance().addCoins(view_.CoinVideoRefImage); };
    // The video may finish after the menu has gone, and the callback uses view_, so it is wrapped
    // to run only while this component lives.
    AllAdsController::instance().ShowRewardsAds(ShowVideoAdState::videoCoin, whileAlive(flyCoins));
}

void CoinOffers::Active_VideoButton() {
    // All three must hold: an ad is loaded, the allowance permits one, and the game is online.
    if (isRewardedVideoReady() && AllAdsController::instance().AdShowCoinIsAvailable() && !isOffline()) {
        view_.EnableRewardVideoButton();
    } else {
        view_.DisableRewardVideoButton();
    }
}

}  // namespace tallowby
