#pragma once

#include "player/profile/player_profile_manager.h"
#include "ui/popup.h"

namespace tallowby {

/// All that a card shows. Any team index is safe.
struct PlayerCardData {
    Picture image = playerDefaultImage(0);
    std::string name{};
    int level = 1;
    float xpBar = 0;
    CareerTotals career{};
    int country = kNoTeam;
    int city = kNoTeam;
};

PlayerCardData localPlayerCard();

/// The card of the player or of his opponent:
/// `root.add<PlayerCardViewer>(wholeParent("playerCardPanel", true))`. Its scene opens and closes it.
class PlayerCardViewer : public Popup {
public:
    /// The player's card fills itself whenever it is shown; the opponent's shows what setCard gave it.
    explicit PlayerCardViewer(const Place& place, bool isMultiplayer = false);

    void setCard(const PlayerCardData& card);
    /// Takes a downloaded picture; an empty one leaves the card as it is.
    void HandleAction(const Picture& texture);

private:
    void onShow() override;
    /// A widget's name says whose it is: "playerName" or "opponentName".
    std::string named(std::string_view widget) const;

    bool isMultiplayer_;
    Image& image_;
    Image& country_;
    Image& city_;
    Text& name_;
    ProgressBar& xpBarStatus_;
    Text& xpLevel_;
    Text& matchesPlayed_;
    Text& matchesWon_;
    Text& challengesCleared_;
};

}  // namespace tallowby
