#include "collection/reveal/card_data_store.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "collection/bats/catalogue.h"
#include "contracts/analytics.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

/// The coins for each surplus card, by rarity.
constexpr std::array<std::int64_t, 3> replaceCardReward{100, 200, 300};

void logCoinsEarned(int coins) {
    FirebaseEventManager::LogEventEarnCurrency(CurrencyType::coins, coins, CurrencyPlacement::bag_unlock,
                                               CurrencySource::Others);
}

}  // namespace

CardDataStore::CardDataStore(SavedDraw saved, int position, CardState state, int value, int batId)
    : saved_(saved),
      position_(position),
      cardState_(state),
      value_(value),
      batId_(batId),
      isCardReplace_(state == CardState::BATCARD && saved.isTurnedIntoCoins(position)) {}

int CardDataStore::replacementCoins() const {
    const std::int64_t coins = value_ * replaceCardReward[static_cast<int>(bat().rarity())];
    return static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max()));
}

bool CardDataStore::isOwed() const {
    return saved_.paid(position_) < value_;
}

void CardDataStore::AssignCardValue() {
    if (cardState_ != CardState::BATCARD) return;
    if (UnlockCard()) BatNGlovesUpgradeManager::instance().saveAndStore();
    if (isCardValueAdd || !isOwed()) return;

    // Cards are judged against the bat as it was before this bag. A replay that finds some of the
    // bag's cards in the catalogue already keeps to the first judgement.
    if (saved_.hasPaidBatCard() ? bat().isFullyUpgraded() : bat().isSurplus(value_)) {
        isCardReplace_ = true;
        saved_.turnIntoCoins(position_);
    }
}

void CardDataStore::AddValueOfCards() {
    isCardValueAdd = true;
    if (!isOwed()) return;
    switch (cardState_) {
        case CardState::COIN: return logCoinsEarned(payCurrency());
        case CardState::DIAMOND:
            return FirebaseEventManager::LogEventEarnDiamondCurrency(
                CurrencyType::gems, payCurrency(), CurrencyPlacement::bag_unlock, CurrencySource::Others);
        case CardState::BATCARD: return payBatCard();
    }
}

bool CardDataStore::UpgradeBat() {
    Bat& upgraded = catalogueBat();
    if (!upgraded.canUpgrade() ||
        !EconomyManager::instance().ReduceCoins(upgraded.nextUpgrade().upgradeCoinValue)) {
        return false;
    }
    upgraded.upgrade();
    BatNGlovesUpgradeManager::instance().saveAndStore();
    return true;
}

void CardDataStore::takeBack() {
    if (!isCardValueAdd || cardState_ == CardState::BATCARD) return;
    EconomyManager& wallet = EconomyManager::instance();
    const bool coins = cardState_ == CardState::COIN;
    const int paid = saved_.paid(position_);
    const int taken = std::clamp(coins ? wallet.coins() : wallet.diamonds(), 0, paid);
    saved_.setPaid(position_, paid - taken);
    coins ? wallet.TempReduceCoins(taken) : wallet.TempReduceDiamonds(taken);
}

void CardDataStore::giveBack() {
    if (isCardValueAdd && cardState_ != CardState::BATCARD && isOwed()) payCurrency();
}

Bat& CardDataStore::catalogueBat() const {
    Bat* found = BatNGlovesUpgradeManager::instance().findBat(batId_);
    if (!found) throw std::runtime_error("a card's bat is not in the catalogue");
    return *found;
}

int CardDataStore::payCurrency() {
    EconomyManager& wallet = EconomyManager::instance();
    const int owed = value_ - saved_.paid(position_);
    saved_.setPaid(position_, value_);
    cardState_ == CardState::COIN ? wallet.AddCoins(owed) : wallet.AddDiamonds(owed);
    return owed;
}

void CardDataStore::payBatCard() {
    // Paid in full whatever the number of cards turns out to be after a new configuration.
    saved_.setPaid(position_, std::numeric_limits<int>::max());
    if (isCardReplace_) {
        EconomyManager::instance().AddCoins(replacementCoins());
        return logCoinsEarned(replacementCoins());
    }
    catalogueBat().addCards(value_);
    UnlockCard();
    BatNGlovesUpgradeManager::instance().saveAndStore();
}

bool CardDataStore::UnlockCard() {
    if (!bat().canUnlock()) return false;
    catalogueBat().unlock();
    hasUnlockedBat_ = true;
    FirebaseEventManager::FirebaseCallEvent(EventName::bats, ParameterName::Bats, "bat_" + bat().batName);
    return true;
}

}  // namespace tallowby
