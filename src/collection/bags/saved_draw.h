#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "collection/bags/bag_draw.h"

namespace tallowby {

class Preferences;

/// What the preferences hold of one slot's bag from its draw to the end of its reveal: the contents,
/// so that a restart shows the same cards, and how far each card has been paid, so that it pays
/// none twice.
class SavedDraw {
public:
    /// The cards' positions in a reveal. The bat cards follow one another.
    static constexpr int kCoinCard = 0;
    static constexpr int kDiamondCard = 1;
    static constexpr int kFirstBatCard = 2;

    SavedDraw(Preferences& preferences, int slotId) : preferences_(preferences), slotId_(slotId) {}

    /// Whether the bag has been drawn and its reveal has not ended.
    bool isPending() const;
    /// Replaces whatever was saved.
    void save(const BagRewardData& contents);
    /// Nothing when no draw is saved.
    std::optional<BagRewardData> load(int batCards, int cardsInEach) const;
    void remove();

    /// The coins, diamonds or bat cards that the reveal's card at that position has given so far.
    int paid(int card) const;
    void setPaid(int card, int amount);
    bool hasPaidBatCard() const;
    /// Whether the wallet or the catalogue holds anything of the bag: a card has paid, and no pause
    /// has taken back all that it gave.
    bool hasPaidAny() const;
    bool isTurnedIntoCoins(int card) const;
    void turnIntoCoins(int card);

private:
    std::string key(std::string_view name) const;
    std::string key(std::string_view name, int card) const;

    Preferences& preferences_;
    int slotId_;
};

}  // namespace tallowby
