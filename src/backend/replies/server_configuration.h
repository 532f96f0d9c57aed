#pragma once

namespace tallowby {

class JsonReader;

/// Hands the server's tuning to the managers in a fixed order, and with it the two attributes of the
/// profile that every welcome sets. Throws at a malformed value; what came before it stays applied.
void applyServerConfiguration(const JsonReader& config, const JsonReader& profile);

/// The bats' locks and starting stats, which are for a new player only.
void applyStartingBats(const JsonReader& config);

}  // namespace tallowby
