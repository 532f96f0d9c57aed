/*
 * Carries a decided Challenge from its pay to the next scene. payWin books a win at once but
 * leaves the coins pending, and the panel shown afterwards collects them at the end of their
 * flight. A loss instead leads through the revive offer: video button, continue button, then the
 * `revived` event, after which the same panel may be shown again. Next and Retry meet in
 * playAgain, which spends energy before the reload. isNextChallenge_ must be set before that,
 * because pressedRow uses it to choose the row to lock, unlock and animate.
 */
#include "batting/challenge/challenge_result.h"

#include "batting/challenge/challenge_analytics.h"
#include "batting/challenge/challenge_reward.h"
#include "batting/challenge/challenges_values.h"
#include "contracts/analytics.h"
#include "contracts/request_entry.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/connectivity.h"
#include "frame/toast.h"
#include "player/clocks/reward_manager.h"
#include "player/displays/coin_adder.h"
#include "player/displays/level_up_data_show.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/earnings.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/level_up_reward.h"
#include "services/ads/ad_sources.h"
#include "services/ads/all_ads_controller.h"
#include "services/energy/energy_popup.h"

namespace tallowby {
namespace {

constexpr double kCoinsLeaveAfter = 1;
constexpr double kCoinFlightSeconds = 1;
constexpr double kEnergyFlightSeconds = 0.8;
// Shorter than kReloadDelay, so the icon lands 1 - 0.8 = 0.2 seconds before the scene is reloaded.
constexpr double kReloadDelay = 1;

}  // namespace

ChallengeResult::ChallengeResult(Node& root, const SoloView& scene)
    : Behaviour(root),
      scene_(scene),
      won_(root, scene, kChallengeWinCoins),
      lost_(root, scene),
      LevelUpPanel(root.add({.name = "LevelUpPanel",
                             .stretch = stretch::kBoth,
                             .layer = solo_layer::kLevelUp,
                             .hidden = true})),
      levelUp_(LevelUpPanel.attach<LevelUpDataShow>()),
      energyPopup_(root.attach<EnergyPopup>(EnergyPopupKind::Challenge, solo_layer::kEnergy)) {
    listen(won_.buttons.home.clicked, [this] { Button_MainMenu(); });
    listen(lost_.buttons.home.clicked, [this] { Button_MainMenu(); });
    listen(won_.buttons.again.clicked, [this] { Button_NextChallenge(); });
    listen(lost_.buttons.again.clicked, [this] { Button_Retry(); });
    listen(lost_.reviveButton.clicked, [this] { RewardAdsExtraChance(); });
    listen(lost_.reviveContinueButton.clicked, [this] { AddExtraBallAndWicket(); });
    listen(levelUp_.claimButton().clicked, [this] { levelUp_.Button_ClaimReward(); });
    // playAgain locks the row before it opens this popup, so closing must unlock it, or neither
    // Home nor the gold button would answer again.
    listen(energyPopup_.closed, [this] { pressedRow().setInteractable(true); });
}

void ChallengeResult::payWin(const Innings& innings) {
    const int runs = innings.GAME_SCORE();
    promiseChallengeReward();
    payEarnings({.xp = kChallengeWinXp, .career = {.challengesCleared = 1, .challengeRuns = runs}});
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_MATCH_DETAILS);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_RUN_MATCHES);
    board_.report(runs);
}

void ChallengeResult::GoaheadAfterAdCompleteChallenge(const Innings& innings) {
    AudioManager::instance().Play_WinResultSound();
    challenge_log::resultShown(true);

    won_.result.show(innings.GAME_SCORE(), true);
    won_.showXpGain(kChallengeWinXp);
    start(Play_CoinEffect());

    // The runs are on the board already; this brings the board to the panel.
    board_.begin();
    LevelUpPanel.setActive(EconomyManager::instance().levelUpgrade);
    showWhenOnline(won_.buttons.again);
}

Task ChallengeResult::Play_CoinEffect() {
    co_await seconds(kCoinsLeaveAfter);
    CoinAdder::instance().addCoins(won_.coinRefImage);
    co_await seconds(kCoinFlightSeconds);
    // The wallet is paid 1 + 1 = 2 seconds after the panel appears, and the key stays set until
    // then. If something else has collected the coins meanwhile, this returns early, so no earning
    // is logged that was not paid here.
    if (!payChallengeReward()) co_return;
    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, kChallengeWinCoins,
                                               CurrencyPlacement::match_win, CurrencySource::Others);
}

void ChallengeResult::GoaheadAfterAdFailedChallenge(const ChallengesList& target, const Innings& innings) {
    AudioManager::instance().Play_LoseSoundSound();
    challenge_log::resultShown(false);

    // The offer is worked out once and kept, so that the button texts, the analytics name and the
    // `revived` event all speak of the same grant.
    revive_ = Revive::offeredFor(target, innings);
    lost_.result.show(innings.GAME_SCORE(), false);
    lost_.showShortfall(remainingOf(target, innings).run);
    // After an earlier revive this row is still locked by AddExtraBallAndWicket, so a second loss
    // has to unlock it.
    lost_.buttons.setInteractable(true);
    lost_.reviveText.setText(revive_.offerText());
    lost_.offer(lost_.reviveButton);

    board_.begin();
    showWhenOnline(lost_.buttons.again);
}

void ChallengeResult::showWhenOnline(Button& button) {
    // The check answers later, and the button keeps its present state until then. The lambda holds
    // a reference, so the button must outlive the check.
    start(checkInternetConnection([&button](bool online) { button.setActive(online); }));
}

void ChallengeResult::RewardAdsExtraChance() {
    if (!requireNetwork()) return;
    if (!isRewardedVideoReady()) return showToast(toast::kNoAd);
    // Withdrawn before the video starts, so a second tap cannot ask for another one.
    lost_.withdrawOffer();
    AllAdsController::instance().ShowRewardsAds(ShowVideoAdState::challengeExtraChance,
                                                whileAlive([this] { EnableContinueReviveButton(); }));
}

// The end of the video does not resume the innings. It swaps in the continue button, so that play
// starts again only when the player taps.
void ChallengeResult::EnableContinueReviveButton() {
    lost_.reviveContiueText.setText(revive_.grantedText());
    FirebaseEventManager::FirebaseCallEventStrings(EventName::rewarded_shown, ParameterName::Rewarded_ad,
                                                   revive_.analyticsName());
    lost_.offer(lost_.reviveContinueButton);
    challenge_log::choice("ad");
}

void ChallengeResult::AddExtraBallAndWicket() {
    lost_.result.hide();
    lost_.buttons.setInteractable(false);
    lost_.withdrawOffer();
    // Raised last, when the panel is hidden and its buttons are locked, because listeners may
    // start play straight away.
    revived.raise(revive_);
}

void ChallengeResult::Button_NextChallenge() {
    isNextChallenge_ = true;
    playAgain();
}

void ChallengeResult::Button_Retry() {
    lost_.withdrawOffer();
    isNextChallenge_ = false;
    playAgain();
}

void ChallengeResult::playAgain() {
    playClick();
    // Locked before the energy is spent, so that a double tap cannot pay twice. After a successful
    // payment the row stays locked until the scene changes.
    pressedRow().setInteractable(false);
    isEnergyCut_ = EconomyManager::instance().ReduceEnergy(RewardManager::SUPPLIES_REWARD);
    if (!isEnergyCut_) return energyPopup_.open();
    start(EnergyMoveTransmission(!isNextChallenge_));
}

Task ChallengeResult::EnergyMoveTransmission(bool isRetry) {
    flyEnergy(scene_, pressedRow().darkEnergy, kEnergyFlightSeconds);
    // Only Next draws a new challenge. Retry leaves `challengeList` alone, so writeMatchSetup
    // below sets the same target again.
    if (!isRetry) ChallengesValues::instance().SelectChallenge();
    challenge_log::choice("energy");
    co_await seconds(kReloadDelay);
    ChallengesValues::instance().writeMatchSetup();
    app().scenes().load(scene::kChallenge);
}

void ChallengeResult::Button_MainMenu() {
    playClick();
    // Home on a lost panel gives up a Retry that was on offer. The won panel's Next is no such thing,
    // and Retry's button is active before its panel has ever shown.
    if (lost_.result.isShown() && lost_.buttons.again.isActive()) challenge_log::choice("home");
    app().scenes().load(scene::kMainMenu);
}

// Tests what may be open in a fixed order, the energy prompts first, then the level-up panel, then
// the result, so that one press answers just one of them.
bool ChallengeResult::takeBackKey() {
    if (energyPopup_.isNotEnoughShown()) {
        energyPopup_.Button_Cancel();
    } else if (energyPopup_.isOpen()) {
        energyPopup_.close();
    } else if (LevelUpPanel.isActive()) {
        levelUp_.Button_ClaimReward();
    } else if ((won_.result.isShown() || lost_.result.isShown()) && !isEnergyCut_) {
        app().scenes().load(scene::kMainMenu);
    } else {
        return false;
    }
    return true;
}

void ChallengeResult::onPause() {
    if (levelUp_.payAtOnce()) logDebug("Challenge Application Quit called");
}

}  // namespace tallowby
