/*
 * Runs the reveal as a chain of timed tasks over one list of cards. AssignBagValues() fills the
 * list, then each tap goes through OpenBag() and ShowCard() to CardOpen(), and the last card
 * starts ShowAllCards(), which deals the cards out again and credits them one by one. currentState
 * counts the cards drawn so far and decides which step comes next. Each card's data holds what is
 * owed and its view what is seen, and refreshCards() brings the views in line after anything that
 * changes a bat.
 */
#include "collection/reveal/bag_open_n_reward_manager.h"

#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "player/displays/coin_adder.h"

namespace tallowby {
namespace {

constexpr double kOpeningSeconds = 0.5;
// One card's reveal.
constexpr double kHeaveSeconds = 0.2;
constexpr double kFlightSeconds = 0.4;
// The lay-out.
constexpr double kLastLookSeconds = 1;
constexpr double kClearingSeconds = 0.2;
constexpr double kDealSeconds = 0.3;
/// Before and after a card turns into coins, and before each credit.
constexpr double kBeatSeconds = 1;
constexpr double kBarSeconds = 0.8;

AudioManager& audio() {
    return AudioManager::instance();
}

}  // namespace

BagOpenNRewardManager::BagOpenNRewardManager(Node& bagOpenPanel)
    : Behaviour(bagOpenPanel), view_(bagOpenPanel) {
    listen(view_.bagButton().clicked, [this] { OpenBag(); });
    listen(view_.backButton().clicked, [this] { Close_BagOpenPanel(); });
}

void BagOpenNRewardManager::AssignBagValues(int bagId, const BagRewardData& brd, int slotId) {
    // Comes first so that no job or card of an earlier bag is left when the view is reset.
    Clear_BagRewardData();
    SlotId = slotId;
    view_.reset(bagId);

    const SavedDraw saved(prefs(), slotId);
    if (brd.coinvalue > 0) addCard({saved, SavedDraw::kCoinCard, CardState::COIN, brd.coinvalue});
    if (brd.diamondValue > 0) addCard({saved, SavedDraw::kDiamondCard, CardState::DIAMOND, brd.diamondValue});
    // Counts on past bats that the catalogue doesn't know, so the other cards keep their saved
    // positions. With an unknown second bat of three, the third still gets kFirstBatCard + 2,
    // though its index in the list is one lower.
    int position = SavedDraw::kFirstBatCard;
    for (const BatCardsData& card : brd.batCardsData) {
        if (const Bat* bat = BatNGlovesUpgradeManager::instance().findBat(card.batId)) {
            addCard({saved, position, CardState::BATCARD, card.batCardCount, *bat});
        }
        ++position;
    }
    view_.setCardsLeft(maxState());
}

void BagOpenNRewardManager::Close_BagOpenPanel() {
    Clear_BagRewardData();
    node().hide();
    shownChanged.raise(false);
}

// While the draw is pending, coins and diamonds already credited are taken out of the wallet, and
// onResume() puts them back. Both have to loop over the same cards for the sums to match.
void BagOpenNRewardManager::onPause() {
    if (!SavedDraw(prefs(), SlotId).isPending()) return;
    for (Card& card : generateCardList) card.data.takeBack();
    BagSlotManager::instance().paymentsChanged();
}

void BagOpenNRewardManager::onResume() {
    if (!SavedDraw(prefs(), SlotId).isPending()) return;
    for (Card& card : generateCardList) card.data.giveBack();
    BagSlotManager::instance().paymentsChanged();
}

void BagOpenNRewardManager::addCard(const CardDataStore& data) {
    // The index is read before the card is appended, so it is the card's own place in the list.
    // The click handler keeps this number, so cards must not be reordered or removed one at a
    // time.
    const int index = maxState();
    CardView& view = view_.addCard(index, data);
    generateCardList.push_back({data, view});
    listen(view.upgradeButton().clicked, [this, index] { UpgradeBat(index); });
}

void BagOpenNRewardManager::OpenBag() {
    // Stays off until CardOpen() has landed the card and more are left, so a quick second tap
    // can't draw two at once.
    view_.bagButton().setInteractable(false);
    DeActiveAllCards();
    // The chain and the burst belong to the first card; later taps go straight to the next one.
    if (currentState > 0) return ShowCard();
    audio().Play_BagChainOpen();
    view_.burstOpen(kOpeningSeconds);
    after(kOpeningSeconds, [this] { ShowCard(); });
}

// CardOpen() gets the index from before the increment: for the first card it runs with state 0
// while currentState is already 1.
void BagOpenNRewardManager::ShowCard() {
    // A bag can turn out to hold nothing that the game knows; it still has to leave its slot.
    start(currentState < maxState() ? CardOpen(currentState++) : ShowAllCards());
}

void BagOpenNRewardManager::DeActiveAllCards() {
    for (Card& card : generateCardList) card.view.hide();
}

void BagOpenNRewardManager::UpgradeBat(int index) {
    Card& card = generateCardList.at(index);
    if (!card.data.UpgradeBat()) return;
    audio().Play_BatUpgrade();
    card.view.flash();
    // All bat cards are refreshed, not just this one, since another card may show the same bat.
    refreshCards();
}

void BagOpenNRewardManager::Clear_BagRewardData() {
    // The running tasks index into the list after each wait, so they have to stop before it is
    // emptied.
    cancelJobs();
    generateCardList.clear();
    currentState = 0;
}

void BagOpenNRewardManager::refreshCards() {
    for (Card& card : generateCardList) {
        // Judging a card can unlock its bat or turn the card into coins, so cards that aren't on
        // show yet are left alone until their turn.
        if (card.data.cardState() != CardState::BATCARD || !card.view.isActive()) continue;
        card.data.AssignCardValue();
        card.view.present(card.data.bat(), kBarSeconds);
        if (card.data.hasUnlockedBat()) card.view.celebrateUnlock();
    }
}

Task BagOpenNRewardManager::CardOpen(int state) {
    view_.spit();
    audio().Play_CardShoot();
    co_await seconds(kHeaveSeconds);

    view_.shoot(generateCardList[state].view, CardDataStore::PlayShowCardSound);
    // Follows shoot() because refreshCards() passes over views that aren't active.
    refreshCards();
    view_.setCardsLeft(maxState() - currentState);
    co_await seconds(kFlightSeconds);

    if (currentState < maxState()) {
        view_.bagButton().setInteractable(true);
    } else {
        start(ShowAllCards());
    }
}

// Works in two passes: the first deals every card and swaps surplus ones for coins, the second
// credits them in the same order. The slot is told that the bag is completely open after the last
// credit, and finish() comes last.
Task BagOpenNRewardManager::ShowAllCards() {
    view_.exhaust();
    co_await seconds(kLastLookSeconds);
    DeActiveAllCards();
    co_await seconds(kClearingSeconds);
    view_.dismissBag();
    co_await seconds(kDealSeconds);

    for (int i = 0; i < maxState(); ++i) {
        view_.deal(generateCardList[i].view, i, maxState());
        refreshCards();
        audio().Play_LastAllcardAppear();
        co_await seconds(kDealSeconds);
        Task replacing = replaceIfSurplus(i);
        co_await replacing;
    }
    for (int i = 0; i < maxState(); ++i) {
        Task crediting = credit(i);
        co_await crediting;
    }
    BagSlotManager::instance().BagCompletelyOpen(SlotId);
    view_.finish();
}

Task BagOpenNRewardManager::replaceIfSurplus(int index) {
    Card& card = generateCardList[index];
    // credit() calls this a second time, and the isReplaced() check keeps the swap from playing
    // twice.
    if (!card.data.isCardReplace() || card.view.isReplaced()) co_return;
    co_await seconds(kBeatSeconds);
    card.view.ReplaceBattoCoinCard(card.data.replacementCoins());
    co_await seconds(kBeatSeconds);
}

Task BagOpenNRewardManager::credit(int index) {
    Card& card = generateCardList[index];
    const bool diamonds = card.data.cardState() == CardState::DIAMOND;
    // Coins or stars fly only for a card that pays currency and is still owed, so a replayed
    // reveal shows no flight for what was paid before.
    if (card.data.isOwed() && (card.data.cardState() != CardState::BATCARD || card.data.isCardReplace())) {
        CoinAdder::instance().addCoin(
            card.view.valuePosition(), CoinAdder::kCoins,
            diamonds ? EffectType::TYPE_STAR_MAINMENU : EffectType::TYPE_COIN_MAIN_MENU);
    }
    co_await seconds(kBeatSeconds);

    // An upgrade since the lay-out may have left the bat with no use for this card.
    Task replacing = replaceIfSurplus(index);
    co_await replacing;
    // Pays before refreshCards(), so that the views show the card counts and unlocks that the
    // payment brought.
    card.data.AddValueOfCards();
    BagSlotManager::instance().paymentsChanged();
    card.view.markCredited();
    refreshCards();
}

}  // namespace tallowby
