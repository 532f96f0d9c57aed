/*
 * Connects one tile's clicks with the player's wallet, the profile and the screen. Changes to the
 * bat itself go through BatsNGlovesSystem by batId, while the bat is read afresh from the
 * catalogue by position whenever it is needed.
 */
#include "collection/screen/bats_data_manager.h"

#include "collection/bats/catalogue.h"
#include "collection/screen/bats_n_gloves_system.h"
#include "contracts/analytics.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

BatsDataManager::BatsDataManager(Node& node, BatTile& tile, BatsNGlovesSystem& screen, int position)
    : Behaviour(node), tile_(tile), screen_(screen), position_(position) {
    listen(tile_.clicked, [this] { SelectBat(); });
    listen(tile_.upgradeButton().clicked, [this] { UpgradeBat(); });
    if (app().isDev()) addDeveloperButtons();
}

const Bat& BatsDataManager::bat() const {
    // at() throws if the catalogue has become too short for this position.
    return BatNGlovesUpgradeManager::instance().batsData.at(position_);
}

void BatsDataManager::AssignValue_Bats() {
    if (bat().canUnlock()) {
        screen_.UnlockCard(bat().batId);
        tile_.celebrate();
    }
    // Comes after the unlocking, so the tile shows the bat's new state.
    draw();
}

void BatsDataManager::UpgradeBat() {
    // Read before the upgrade, after which nextUpgrade() may mean another step.
    const int price = bat().nextUpgrade().upgradeCoinValue;
    // Paying stands last, so a refused upgrade or a missing network costs no coins.
    if (!bat().canUpgrade() || !requireNetwork() || !EconomyManager::instance().ReduceCoins(price)) return;

    FirebaseEventManager::LogEventSpendCurrency(CurrencyType::coins, price, CurrencyPlacement::bat_upgrade);
    AudioManager::instance().Play_BatUpgrade();
    tile_.celebrate();
    screen_.UpgradeBat(bat().batId);
}

void BatsDataManager::SelectBat() {
    // The choice is stored first, and then all tiles are told, so that the old mark goes as the
    // new one appears.
    PlayerProfileManager::instance().setSelectedBatIdValue(bat().batId);
    screen_.ActiveSelectObject(bat().batId);
}

void BatsDataManager::AddCard() {
    screen_.AddCard(bat().batId, 1);
    // The extra card may complete an unlock or an upgrade, which also changes the tile's rank in
    // the order.
    screen_.AssignValue_Bats();
    screen_.ArragePosition();
}

void BatsDataManager::addDeveloperButtons() {
    const std::string position = std::to_string(position_);
    listen(tile_.addDeveloperButton("AddCard:" + position, "+1", 0).clicked, [this] { AddCard(); });
    listen(tile_.addDeveloperButton("AddC:" + position, "+10", 1).clicked,
           [this] { screen_.AddC(bat().batId); });
}

}  // namespace tallowby
