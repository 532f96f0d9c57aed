/*
 * Runs the collection screen: it gives each tile a BatsDataManager, carries out their changes on
 * the catalogue and saves them. Showing the screen unlocks what can be unlocked, draws the tiles
 * and then sorts them. While it is shown, a change in the catalogue redraws the tiles but does not
 * move them.
 */
#include "collection/screen/bats_n_gloves_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "collection/bats/catalogue.h"
#include "contracts/analytics.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

BatNGlovesUpgradeManager& catalogue() {
    return BatNGlovesUpgradeManager::instance();
}

int selectedBatId() {
    return PlayerProfileManager::instance().SelectedBatIdValue();
}

}  // namespace

// Returns catalogue positions: the selected bat, then unlocked bats with enough cards, other
// unlocked ones, and locked ones. Negated positions put later bats first among the unlocked, while
// locked bats keep catalogue order. If 2 is selected, 3 has enough cards, 0 has too few, and 1 and
// 4 are locked, the result is 2, 3, 0, 1, 4.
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
    for (BatTile* tile : view_.tiles) {
        // The size before the push is the tile's position, so view_.tiles must follow the
        // catalogue's order.
        batCards.push_back(&tile->attach<BatsDataManager>(*tile, *this, static_cast<int>(batCards.size())));
    }
    listenWhileShown(catalogue().changed, [this] { drawTiles(); });
}

void BatsNGlovesSystem::onShow() {
    // The selected bat is sorted to the front, so the start of the bar is where it can be seen.
    view_.bar.scrollTo(0);
    AssignValue_Bats();
    ArragePosition();
}

void BatsNGlovesSystem::AssignValue_Bats() {
    for (BatsDataManager* tile : batCards) tile->AssignValue_Bats();
    // One save after the whole pass.
    catalogue().SaveClass_into_Local();
}

void BatsNGlovesSystem::ArragePosition() {
    view_.arrange(displayOrder(catalogue().batsData, selectedBatId()));
}

void BatsNGlovesSystem::ActiveSelectObject(int ID) {
    for (BatsDataManager* tile : batCards) tile->setSelected(tile->bat().batId == ID);
}

void BatsNGlovesSystem::UnlockCard(int batId) {
    Bat* bat = catalogue().findBat(batId);
    // Checked here too, so an unknown or unready bat is neither logged nor saved.
    if (!bat || !bat->canUnlock()) return;
    bat->unlock();
    FirebaseEventManager::FirebaseCallEvent(EventName::bats, ParameterName::Bats, "bat_" + bat->batName);
    FirebaseEventManager::FirebaseCallEvent(EventName::bat_unlock, ParameterName::Bat_unlocked,
                                            fmt::format("bat_{}", batId));
    catalogue().saveAndStore();
}

void BatsNGlovesSystem::UpgradeBat(int batId) {
    Bat* bat = catalogue().findBat(batId);
    // Takes no coins. The tile's manager has already paid when it calls this.
    if (!bat || !bat->canUpgrade()) return;
    bat->upgrade();
    catalogue().saveAndStore();
}

void BatsNGlovesSystem::AddCard(int batId, int Count) {
    Bat* bat = catalogue().findBat(batId);
    if (!bat) return;
    bat->addCards(Count);
    catalogue().saveAndStore();
}

void BatsNGlovesSystem::drawTiles() {
    for (BatsDataManager* tile : batCards) tile->draw();
    ActiveSelectObject(selectedBatId());
    const std::vector<Bat>& bats = catalogue().batsData;
    // Counts the bats whose isLock is false: three of eight read "3/8 unlocked".
    view_.ownedText.setText(
        fmt::format("{}/{} unlocked", std::ranges::count(bats, false, &Bat::isLock), bats.size()));
}

}  // namespace tallowby
