#pragma once

#include "engine/particles.h"
#include "menu/matchmaking/fee_pot.h"
#include "menu/matchmaking/rival_card.h"
#include "ui/button.h"

namespace tallowby {

/// Two cards face to face under the floodlights; the right one rolls through faces until it has a player.
struct MatchmakingView {
    explicit MatchmakingView(Node& panel);

    /// The moment before a rematch's cards are filled.
    void announceRematch();
    void showSearching();
    /// The reel and the countdown have stopped, with nobody on the card.
    void showStopped();
    void showNobodyFound();
    void showFound(int entryFee);

    Node& stage;
    Text& title;
    Node& overPill;
    Text& overtext;
    RivalCard player;
    RivalCard opponent;
    AvatarReel& scrollImage;
    Text& searchingHint;
    Node& nobodyMark;
    Node& versus;
    Node& clock;
    Text& playerNotFoundtext;
    Node& playerNotFoundLabelObject;
    Text& notetext;
    FeePot& pot;
    Particles& matchParticle;
    Button& backSearchButton;
};

}  // namespace tallowby
