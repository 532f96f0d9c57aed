#pragma once

#include <vector>

#include "multiplayer/match/views/match_result_view.h"

namespace tallowby {

/// What the note beside the buttons says: the peer's wish, or how the offer ended.
enum class RematchNote { PeerAsks, PeerLeft, PeerDeclined, TimeUp, ConnectionLost, Agreed };

/// The rematch's part of the result screen: the offer, and what each side has said to it.
struct RematchView {
    explicit RematchView(const MatchResultView& result);

    void setPrice(int energy, int coins) const;
    /// One energy icon leaves the top bar for the button.
    void flyEnergy() const;
    /// This side has asked: its notice takes the place of the button.
    void showAsked() const;
    /// The seconds that the offer has left, on the button and on the notice that replaces it.
    void setSecondsLeft(int seconds) const;
    void showNote(RematchNote note) const;

    Button& button_Rematch;
    Text& rematch_Text;
    Text& rematchEnergy_Text;
    Text& rematchFee_Text;
    Image& darkEnergy;
    /// Holds the flying icons.
    Node& moveEnergy;
    Node& playerRematchPopup;
    Text& askedClock;
    Node& opponentRematchPopup;
    /// In the order of RematchNote.
    std::vector<Node*> notes;
};

}  // namespace tallowby
