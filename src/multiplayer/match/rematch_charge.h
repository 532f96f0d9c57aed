#pragma once

/// A rematch is paid for before it is agreed. Until then the charge is on record in the
/// preferences, so that it comes back exactly once, also after a kill.
namespace tallowby {

void recordRematchCharge(int energy, int coins);
/// Does nothing when no charge is on record. The menu puts a lobby's charge on the same record.
void refundRematchCharge();

}  // namespace tallowby
