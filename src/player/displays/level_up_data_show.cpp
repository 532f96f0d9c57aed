/*
 * Fills the level-up popup when it is shown and sees to its reward, either by the claim button,
 * with a delay and flying coins, or at once for a pause. Both ways go ahead only while the reward
 * is still owed, which keeps them from paying it twice.
 */
#include "player/displays/level_up_data_show.h"

#include "frame/audio_manager.h"
#include "player/displays/coin_adder.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/level_up_reward.h"

namespace tallowby {
namespace {

constexpr double kPayDelay = 1;

}  // namespace

void LevelUpDataShow::onShow() {
    promiseLevelUpReward();
    const EconomyManager& wallet = EconomyManager::instance();
    view_.playerImage.setPicture(PlayerProfileManager::instance().PlayerImage());
    view_.playerXPBarImage.setValue(wallet.CompleteXPBarValue());
    view_.playerXPText.setNumber(wallet.level());
    view_.coinObject.amount.setNumber(wallet.xpLevelUpRewardCoins);
    view_.diamondObject.amount.setNumber(wallet.xpLevelUpRewardDiamonds);
    view_.celebrate();
}

void LevelUpDataShow::Button_ClaimReward() {
    playClick();
    AnimationPlay();
    node().hide();
}

bool LevelUpDataShow::payAtOnce() {
    // After a claim the panel is already hidden, so this returns false and leaves the credit to
    // the payment that is waiting.
    if (!isLevelUpRewardOwed() || !node().isActive()) return false;
    payLevelUpReward();
    node().hide();
    return true;
}

void LevelUpDataShow::AnimationPlay() {
    // The reward stays owed during the delay, so a second press is stopped by the payment still
    // being active.
    if (!isLevelUpRewardOwed() || payment_.active()) return;
    // On the wallet's clock, which outlasts this scene.
    payment_ = EconomyManager::instance().afterReal(kPayDelay, AddRewardClaim);
    // Twenty coins and twenty diamonds fly whatever the amounts are. They are for show, as the
    // payment above does not wait for them.
    LevelUpCoinAdder& adder = LevelUpCoinAdder::instance();
    adder.addCoins(view_.coinObject.card);
    adder.addCoin(view_.diamondObject.card.canvasPosition(), CoinLauncher::kCoins,
                  EffectType::TYPE_STAR_MAINMENU);
}

}  // namespace tallowby
