#include "collection/screen/bats_n_gloves_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "collection/bats/catalogue.h"
#include "contracts/analytics.h"
#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

BatNGlovesUpgradeManager& catalogue() {
    return BatNGlovesUpgradeManager::instance();
}

int selectedBatId() {
    return PlayerProfileManager::instance().SelectedBatIdValue();
}

}  // namespace

std::vector<int> displayOrder(const std::vector<Bat>& bats, int selectedBatId) {
    const auto rank = [&](int position) {
        const Bat& bat = bats[position];
        if (bat.batId == selectedBatId) return std::pair(0, -position);
        if (bat.isLock) return std::pair(3, position);
        return std::pair(bat.currentCards >= bat.cardsNeeded() ? 1 : 2, -position);
    };
    std::vector<int> order(bats.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, rank);
    return order;
}

BatsNGlovesSystem::BatsNGlovesSystem(Node& panel)
    : Behaviour(panel), view_(panel, static_cast<int>(catalogue().batsData.size())) {
    for (int i = 0; i < std::ssize(view_.batCards); ++i) {
        listen(view_.batCards[i]->clicked, [this, i] { SelectBat(i); });
        listen(view_.batCards[i]->upgradeButton().clicked, [this, i] { UpgradeBat(i); });
    }
    listenWhileShown(catalogue().changed, [this] { AssignValue_Bats(); });
}

void BatsNGlovesSystem::onShow() {
    view_.bar.scrollTo(0);
    bool unlockedAny = false;
    for (int i = 0; i < std::ssize(view_.batCards); ++i) {
        if (!catalogue().batsData.at(i).canUnlock()) continue;
        UnlockCard(i);
        unlockedAny = true;
    }
    // One store for all: several sent together could reach the backend in any order.
    unlockedAny ? catalogue().saveAndStore() : catalogue().SaveClass_into_Local();
    ArragePosition();
}

void BatsNGlovesSystem::AssignValue_Bats() {
    const std::vector<Bat>& bats = catalogue().batsData;
    for (std::size_t i = 0; i < view_.batCards.size(); ++i) {
        view_.batCards[i]->present(bats.at(i), bats.at(i).batId == selectedBatId());
    }
    view_.ownedText.setText(
        fmt::format("{}/{} unlocked", std::ranges::count(bats, false, &Bat::isLock), bats.size()));
}

void BatsNGlovesSystem::ArragePosition() {
    view_.arrange(displayOrder(catalogue().batsData, selectedBatId()));
}

void BatsNGlovesSystem::UnlockCard(int position) {
    Bat& bat = catalogue().batsData.at(position);
    bat.unlock();
    FirebaseEventManager::FirebaseCallEvent(EventName::bats, ParameterName::Bats, "bat_" + bat.batName);
    FirebaseEventManager::FirebaseCallEvent(EventName::bat_unlock, ParameterName::Bat_unlocked,
                                            fmt::format("bat_{}", bat.batId));
    view_.batCards[position]->celebrate();
}

void BatsNGlovesSystem::UpgradeBat(int position) {
    Bat& bat = catalogue().batsData.at(position);
    const int price = bat.nextUpgrade().upgradeCoinValue;
    if (!bat.canUpgrade() || !requireNetwork() || !EconomyManager::instance().ReduceCoins(price)) return;

    FirebaseEventManager::LogEventSpendCurrency(CurrencyType::coins, price, CurrencyPlacement::bat_upgrade);
    AudioManager::instance().Play_BatUpgrade();
    view_.batCards[position]->celebrate();
    bat.upgrade();
    catalogue().saveAndStore();
}

void BatsNGlovesSystem::SelectBat(int position) {
    PlayerProfileManager::instance().setSelectedBatIdValue(catalogue().batsData.at(position).batId);
    AssignValue_Bats();
}

}  // namespace tallowby
