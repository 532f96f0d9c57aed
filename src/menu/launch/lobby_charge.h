#pragma once

namespace tallowby {

/// The selected lobby's energy and entry fee, paid for one match. Each charge ends once: it is
/// refunded, or it is handed to the match, which commits it.
class LobbyCharge {
public:
    enum class Result { Taken, EnergyShort, CoinsShort };

    /// Takes both the energy and the fee, or neither.
    Result take();
    /// Does nothing unless a charge is outstanding.
    void refund();
    /// The match's start commits it. Until then it stays on record, so that a game closed or killed
    /// on its way into the match has it back at its next start.
    void handToMatch();
    bool isOutstanding() const { return isMultiplayerEnergyCut; }

private:
    bool isMultiplayerEnergyCut = false;
};

}  // namespace tallowby
