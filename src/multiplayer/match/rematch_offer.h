#pragma once

#include "multiplayer/match/match.h"

namespace tallowby {

class EnergyPopup;

/// The two ways off the result screen: a rematch, or home.
///
/// Each side pays and then asks. The one that asks second completes the agreement, and both pass
/// through the menu, which starts the next match with the other side batting first. An offer that
/// does not end so ends within the countdown, with a note that says why and the charge given back.
/// Once this side has agreed, the rematch is on for both: the peer is already on its way into it,
/// so nothing after that gives the charge back.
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

    /// Where the offer stands on this side. Each state names who has said what.
    enum class State {
        /// The result's sequence still runs.
        Waiting,
        /// The countdown runs and this side may ask.
        Open,
        /// This side cannot pay: it is told of an offer, and declines it.
        CannotPay,
        /// It has been told of one, and has declined.
        Declined,
        /// The peer has asked; this side may still agree.
        PeerAsks,
        /// The energy flies: this side is paying to ask.
        Paying,
        /// This side has asked, and waits for the answer.
        Asked,
        /// Both have asked: the rematch is on.
        Agreed,
        /// No rematch: the note says why.
        Over,
    };

    /// This side can still take the peer up on an offer, or will know once its result is complete.
    bool canAnswer() const {
        return state_ != State::CannotPay && state_ != State::Declined && state_ != State::Over;
    }
    /// One side has asked, or this side is paying to, and nobody has agreed yet.
    bool isPending() const {
        return state_ == State::PeerAsks || state_ == State::Paying || state_ == State::Asked;
    }
    void agree();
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
    State state_ = State::Waiting;
};

}  // namespace tallowby
