#pragma once

#include "collection/bags/saved_draw.h"
#include "collection/bats/bat.h"

namespace tallowby {

enum class CardState { COIN = 0, DIAMOND = 1, BATCARD = 2 };

/// One card of a bag being revealed, and the paying of it.
///
/// Each payment is noted in the saved draw within the same frame, so a card pays only what it has
/// not paid yet, however often the game is paused or killed on the way.
class CardDataStore {
public:
    /// `value` is the coins, the diamonds or the number of cards for that bat.
    CardDataStore(SavedDraw saved, int position, CardState state, int value, Bat bat = {});

    static void PlayShowCardSound();

    CardState cardState() const { return cardState_; }
    int value() const { return value_; }
    /// A bat card's bat, as it stands in the catalogue now.
    const Bat& bat() const;
    /// Whether this bat card pays coins in place of cards, and how many.
    bool isCardReplace() const { return isCardReplace_; }
    int replacementCoins() const;
    /// False for a card that was paid before a restart.
    bool isOwed() const;
    /// True for the one card that unlocked its bat.
    bool hasUnlockedBat() const { return hasUnlockedBat_; }

    /// Unlocks the card's bat if its cards suffice, and turns a surplus card into coins.
    void AssignCardValue();
    void AddValueOfCards();
    /// False, with nothing changed, when the cards or the coins do not suffice.
    bool UpgradeBat();

    /// For a pause and a resume. They concern only coin and diamond cards that have been credited.
    void takeBack();
    void giveBack();

private:
    /// Null once a new configuration has taken the bat's id out of the catalogue.
    Bat* catalogueBat() const;
    int payCurrency();
    void payBatCard();
    void AddCard();
    bool UnlockCard();

    SavedDraw saved_;
    int position_;
    CardState cardState_;
    int value_;
    /// Stands in for a bat that has left the catalogue, so that the reveal still comes to its end.
    Bat drawnBat_;
    bool isCardReplace_;
    bool isCardValueAdd = false;
    bool hasUnlockedBat_ = false;
};

}  // namespace tallowby
