#pragma once

namespace tallowby {

/// The selected lobby's energy and entry fee, paid for one match. Each charge ends once: it is
/// refunded, or it is committed to a match.
class LobbyCharge {
public:
    enum class Result { Taken, EnergyShort, CoinsShort };

    /// Takes both the energy and the fee, or neither.
    Result take();
    /// Does nothing unless a charge is outstanding.
    void refund();
    void commit();
    bool isOutstanding() const { return isMultiplayerEnergyCut; }

private:
    bool isMultiplayerEnergyCut = false;
};

}  // namespace tallowby
