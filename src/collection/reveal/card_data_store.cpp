/*
 * Decides what one drawn card is worth and pays it, keeping the amount paid in the saved draw so
 * that a replayed reveal pays just the rest. AssignCardValue() unlocks the bat if it can and
 * judges whether the card is surplus; AddValueOfCards() then pays currency, cards or replacement
 * coins. takeBack() and giveBack() undo and redo currency payments through the same saved amount.
 * Bats are looked up in the catalogue by id at each use, and the drawn copy serves bat() and
 * AddCard() when the lookup finds nothing.
 */
#include "collection/reveal/card_data_store.h"

#include <algorithm>
#include <limits>

#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "contracts/analytics.h"
#include "frame/audio_manager.h"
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

// The choice to turn a bat card into coins is read back from the saved draw, so a replay doesn't
// judge it afresh.
CardDataStore::CardDataStore(SavedDraw saved, int position, CardState state, int value, Bat bat)
    : saved_(saved),
      position_(position),
      cardState_(state),
      value_(value),
      drawnBat_(std::move(bat)),
      isCardReplace_(state == CardState::BATCARD && saved.isTurnedIntoCoins(position)) {}

void CardDataStore::PlayShowCardSound() {
    AudioManager::instance().Play_CardRotate();
}

const Bat& CardDataStore::bat() const {
    const Bat* found = catalogueBat();
    return found ? *found : drawnBat_;
}

int CardDataStore::replacementCoins() const {
    // Multiplied in 64 bits and then capped, so a huge card count can't overflow an int. Four
    // cards of the second rarity make 4 * 200 = 800 coins.
    const std::int64_t coins = value_ * replaceCardReward[static_cast<int>(bat().rarity())];
    return static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max()));
}

bool CardDataStore::isOwed() const {
    return saved_.paid(position_) < value_;
}

void CardDataStore::AssignCardValue() {
    if (cardState_ != CardState::BATCARD) return;
    // Unlocking comes before the surplus check below, which reads the same bat. The catalogue is
    // saved only if something was unlocked.
    if (UnlockCard()) BatNGlovesUpgradeManager::instance().saveAndStore();
    // Once the card is credited or paid, its form is settled and must not change any more.
    if (isCardValueAdd || !isOwed()) return;

    // Cards are judged against the bat as it was before this bag. A replay that finds some of the
    // bag's cards in the catalogue already keeps to the first judgement.
    if (saved_.hasPaidBatCard() ? bat().isFullyUpgraded() : bat().isSurplus(value_)) {
        isCardReplace_ = true;
        saved_.turnIntoCoins(position_);
    }
}

void CardDataStore::AddValueOfCards() {
    // Set even when nothing is owed, because takeBack() and giveBack() also have to cover currency
    // paid in an earlier run of the reveal.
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
    Bat* upgraded = catalogueBat();
    if (!upgraded || !upgraded->canUpgrade()) return false;
    // The coins go before the upgrade, so a refused payment leaves the bat as it was.
    if (!EconomyManager::instance().ReduceCoins(upgraded->nextUpgrade().upgradeCoinValue)) return false;
    upgraded->upgrade();
    BatNGlovesUpgradeManager::instance().saveAndStore();
    return true;
}

void CardDataStore::takeBack() {
    if (!isCardValueAdd || cardState_ == CardState::BATCARD) return;
    EconomyManager& wallet = EconomyManager::instance();
    const bool coins = cardState_ == CardState::COIN;
    const int paid = saved_.paid(position_);
    // Takes no more than the wallet holds. With 500 paid and 300 left it takes 300 and records 200
    // as paid, so giveBack() later pays just those 300.
    const int taken = std::clamp(coins ? wallet.coins() : wallet.diamonds(), 0, paid);
    saved_.setPaid(position_, paid - taken);
    coins ? wallet.TempReduceCoins(taken) : wallet.TempReduceDiamonds(taken);
}

void CardDataStore::giveBack() {
    // Goes to payCurrency() directly, so the returned amount isn't logged as earned a second time.
    if (isCardValueAdd && cardState_ != CardState::BATCARD && isOwed()) payCurrency();
}

Bat* CardDataStore::catalogueBat() const {
    return BatNGlovesUpgradeManager::instance().findBat(drawnBat_.batId);
}

int CardDataStore::payCurrency() {
    EconomyManager& wallet = EconomyManager::instance();
    // Pays the difference: for a value of 500 with 200 paid it is 300. The saved amount is raised
    // before the calls below, so they already find the card settled.
    const int owed = value_ - saved_.paid(position_);
    saved_.setPaid(position_, value_);
    // The bag's opening goes to the backend before what it pays.
    BagSlotManager::instance().paymentsChanged();
    cardState_ == CardState::COIN ? wallet.AddCoins(owed) : wallet.AddDiamonds(owed);
    return owed;
}

void CardDataStore::payBatCard() {
    // Paid in full whatever the number of cards turns out to be after a new configuration.
    saved_.setPaid(position_, std::numeric_limits<int>::max());
    BagSlotManager::instance().paymentsChanged();
    // Cards kept for the bat and coins for surplus ones exclude each other; AddCard() logs no
    // coins.
    if (!isCardReplace_) return AddCard();
    EconomyManager::instance().AddCoins(replacementCoins());
    logCoinsEarned(replacementCoins());
}

void CardDataStore::AddCard() {
    Bat* owned = catalogueBat();
    (owned ? *owned : drawnBat_).addCards(value_);
    // The added cards may be what the bat needed to unlock, so this check follows them and comes
    // before the save.
    UnlockCard();
    BatNGlovesUpgradeManager::instance().saveAndStore();
}

bool CardDataStore::UnlockCard() {
    Bat* owned = catalogueBat();
    if (!owned || !owned->canUnlock()) return false;
    owned->unlock();
    // Tells refreshCards() to celebrate on this card's view.
    hasUnlockedBat_ = true;
    FirebaseEventManager::FirebaseCallEvent(EventName::bats, ParameterName::Bats, "bat_" + bat().batName);
    return true;
}

}  // namespace tallowby
