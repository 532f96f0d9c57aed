#pragma once

/// A match is paid for before it is certain. Until then the charge is on record in the preferences,
/// so that it comes back exactly once, also after a kill. A rematch's charge and a lobby's share the
/// one record: the first is made only in a match and the second only in the menu, whose start
/// settles whatever it finds.
namespace tallowby {

/// The energy and the coins have been taken.
void recordCharge(int energy, int coins);
struct Charge {
    int energy = 0;
    int coins = 0;
};
/// What is on record, or nothing.
Charge chargeOnRecord();
/// The match will be played.
void commitCharge();
/// Does nothing when no charge is on record.
void refundCharge();
/// The same for a rematch that has failed, which also clears the two amounts.
void refundRematchCharge();

}  // namespace tallowby
