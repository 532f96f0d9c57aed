#pragma once

#include "multiplayer/match/views/side_card.h"

namespace tallowby {

/// What frames a running match: the two sides' cards along the top, and whose turn it is.
struct MatchHud {
    explicit MatchHud(Node& root);

    /// Lights up that side's card.
    void lightUp(Side side) const;
    /// Brings in that side's banner and sends the other's away.
    void raiseBanner(Side side) const;
    /// For as long as the countdown.
    void announceStarter() const;
    void ResetBallImages() const { player.score.ballImage.ResetBallImages(); }
    void ResetOpponentBallImages() const { opponent.score.ballImage.ResetBallImages(); }

    Node& layer;
    SideCard& player;
    SideCard& opponent;
    Button& homeButton;
    Node& myTurnNotifier;
    Node& opponentTurnNotifier;
    Text& whosTurnFirstText;
    Node& whosTurnFirstObj;
};

}  // namespace tallowby
