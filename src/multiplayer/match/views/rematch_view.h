#pragma once

#include <vector>

#include "multiplayer/match/views/match_result_view.h"

namespace tallowby {

/// The rematch's part of the result screen: the offer, and what each side has said to it.
struct RematchView {
    explicit RematchView(const MatchResultView& result);

    void setPrice(int energy, int coins) const;
    /// One energy icon leaves the top bar for the button.
    void flyEnergy() const;
    /// This side has asked: its notice takes the place of the button.
    void showAsked() const;
    void showPeerAsks() const { showPeer(true); }
    void showPeerLeft() const { showPeer(false); }

    Button& button_Rematch;
    Text& rematch_Text;
    Text& rematchEnergy_Text;
    Text& rematchFee_Text;
    Image& darkEnergy;
    /// Holds the flying icons.
    Node& moveEnergy;
    Node& playerRematchPopup;
    Node& opponentRematchPopup;
    Node& peerAsks;
    Node& peerLeft;

private:
    void showPeer(bool asks) const;
};

}  // namespace tallowby
