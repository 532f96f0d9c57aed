#pragma once

#include "multiplayer/match/match.h"

namespace tallowby {

class EnergyPopup;

/// The two ways off the result screen: a rematch, or home.
///
/// Each side pays and then asks. The one that asks second completes the agreement, and both pass
/// through the menu, which starts the next match with the other side batting first. An offer that
/// does not end so ends within the countdown, with a note that says why and the charge given back.
class RematchOffer : public Owner {
public:
    RematchOffer(Match& match, EnergyPopup& energyPopup);

    /// For half a minute. Only a player who can pay is shown the button.
    void open();
    void Button_MainMenu();

    /// The peer's rematch packet: true asks or accepts, false declines.
    void onPeerRematch(const Rematch& wish);
    void onPeerLeft() { endIfPending(RematchNote::PeerLeft); }
    void onConnectionLost();

private:
    void RematchTimer(int secondsLeft);
    void Button_Rematch();
    Task EnergyMoveTransmission(int DecreaseEnergy);
    void Active_EnergyFillPopUp();
    void DeActive_EnergyFillPopUp();
    void ask();
    Task ChangeTheScreen();

    /// This side can still take the peer up on an offer, or will know once its result is complete.
    bool canAnswer() const { return !opened_ || (affordable_ && !over_); }
    /// One side has asked, or is paying to.
    bool isPending() const;
    /// Tells the peer that this side will not play again.
    void decline();
    void endIfPending(RematchNote why);
    /// No rematch: the charge comes back, the room is left, and the note says why.
    void end(RematchNote why);

    Match& match_;
    const RematchView& view_;
    EnergyPopup& energyPopup_;
    JobHandle offer_;
    JobHandle paying_;
    bool opened_ = false;
    bool affordable_ = false;
    bool agreed_ = false;
    bool over_ = false;
};

}  // namespace tallowby
