#pragma once

#include <vector>

#include "collection/reveal/reveal_view.h"
#include "engine/registry.h"

namespace tallowby {

/// The reveal of an opened bag: one card a tap, then all of them laid out and credited in turn. It
/// fills its panel, which starts hidden.
class BagOpenNRewardManager : public Behaviour, public Singleton<BagOpenNRewardManager> {
public:
    explicit BagOpenNRewardManager(Node& bagOpenPanel);

    /// Builds the cards: coins, diamonds, then the bats.
    void AssignBagValues(int bagId, const BagRewardData& brd, int slotId);
    void Open_BagOpenPanel() { node().show(); }
    void Close_BagOpenPanel();
    /// Every card has been credited, and the player may leave.
    bool isDone() const { return view_.backButton().isActive(); }

    Event<bool> shownChanged;

private:
    struct Card {
        CardDataStore data;
        CardView& view;
    };

    void onShow() override { shownChanged.raise(true); }
    void onPause() override;
    void onResume() override;

    void addCard(const CardDataStore& data);
    void OpenBag();
    void ShowCard();
    void DeActiveAllCards();
    void UpgradeBat(int index);
    void Clear_BagRewardData();
    /// Brings the bat cards on show up to date with the catalogue.
    void refreshCards();
    int maxState() const { return static_cast<int>(generateCardList.size()); }

    Task CardOpen(int state);
    Task ShowAllCards();
    Task replaceIfSurplus(int index);
    Task credit(int index);

    RevealView view_;
    std::vector<Card> generateCardList;
    int currentState = 0;
    int SlotId = 0;
};

}  // namespace tallowby
