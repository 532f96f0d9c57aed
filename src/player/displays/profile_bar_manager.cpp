/*
 * Keeps a bar of player figures in step with the wallet and the profile, and makes its counters
 * the targets of flying coins. Events bring single changes while the bar is shown, and onShow
 * writes the whole bar afresh. Both paths end in the same small setters, which skip a widget the
 * scene did not supply. The widgets are plain pointers and are not owned, so they must last as
 * long as the bar is in use.
 */
#include "player/displays/profile_bar_manager.h"

#include "player/displays/coin_adder.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

// The two launchers keep separate end points, so both are told. A null counter changes nothing,
// and an end point set earlier stays in force.
void attract(EffectType type, Node* counter) {
    if (!counter) return;
    CoinAdder::instance().setEndPoint(type, *counter);
    LevelUpCoinAdder::instance().setEndPoint(type, *counter);
}

}  // namespace

ProfileBarManager::ProfileBarManager(Node& node, const ProfileBarWidgets& widgets)
    : Behaviour(node), widgets_(widgets) {
    EconomyManager& wallet = EconomyManager::instance();
    // These listeners are silent while the bar is hidden. A figure added here also needs a line in
    // onShow, or it would be out of date when the bar comes back.
    listenWhileShown(wallet.changeEvent, [this](int coins) { ApplesChanged(coins); });
    listenWhileShown(wallet.diamondsChangeEvent, [this](int diamonds) { ApplesDiamondsChanged(diamonds); });
    listenWhileShown(wallet.xpChangeEvent, [this](int level) { ApplesXPChanged(level); });
    listenWhileShown(wallet.xpBarStatusEvent, [this](float share) { ApplesBarStatusChanged(share); });

    PlayerProfileManager& profile = PlayerProfileManager::instance();
    listenWhileShown(profile.changePlayerName, [this](const std::string& name) { SetPlayerName(name); });
    listenWhileShown(profile.changePlayerImage, [this](const Picture& image) { SetPlayerImage(image); });
}

void ProfileBarManager::onShow() {
    const EconomyManager& wallet = EconomyManager::instance();
    ApplesChanged(wallet.coins());
    ApplesDiamondsChanged(wallet.diamonds());
    ApplesXPChanged(wallet.level());
    ApplesBarStatusChanged(wallet.CompleteXPBarValue());
    SetPlayerName(PlayerProfileManager::instance().PlayerName());
    SetPlayerImage(PlayerProfileManager::instance().PlayerImage());

    // Three kinds of coin share one counter, and diamonds have their own. Doing this on show
    // rather than in the constructor means that the bar shown last receives the coins.
    attract(EffectType::TYPE_COIN_MAIN_MENU, widgets_.coinEndPoint);
    attract(EffectType::TYPE_COIN_INGAME, widgets_.coinEndPoint);
    attract(EffectType::TYPE_RESULT_SCREEN, widgets_.coinEndPoint);
    attract(EffectType::TYPE_STAR_MAINMENU, widgets_.diamondEndPoint);
}

void ProfileBarManager::ApplesChanged(int Coins) {
    if (widgets_.coinValueText) widgets_.coinValueText->setNumber(Coins);
}

void ProfileBarManager::ApplesDiamondsChanged(int Diamonds) {
    if (widgets_.diamondsValueText) widgets_.diamondsValueText->setNumber(Diamonds);
}

void ProfileBarManager::ApplesXPChanged(int Xplevel) {
    if (widgets_.xpLevelValueText) widgets_.xpLevelValueText->setNumber(Xplevel);
}

void ProfileBarManager::ApplesBarStatusChanged(float xpBarfillValue) {
    if (widgets_.xpBarStatusImage) widgets_.xpBarStatusImage->setValue(xpBarfillValue);
}

void ProfileBarManager::SetPlayerName(const std::string& playerName) {
    if (widgets_.playerNameText) widgets_.playerNameText->setText(playerName);
}

void ProfileBarManager::SetPlayerImage(const Picture& playerImage) {
    if (widgets_.playerProfileImage) widgets_.playerProfileImage->setPicture(playerImage);
}

}  // namespace tallowby
