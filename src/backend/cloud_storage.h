#pragma once

#include <array>
#include <cstdint>

#include "platform/json_object.h"

/// The cloud copy of the player's progress on the bats. Each accepted store raises a version on
/// both sides, and a welcome compares the two to learn which copy is the newer.
namespace tallowby {

class JsonReader;
struct Bat;

/// The CRC-32 of zlib and PNG.
struct Util {
    static std::uint32_t ComputeChecksum(std::string_view bytes);
    /// Least significant first.
    static std::array<std::uint8_t, 4> ComputeChecksumBytes(std::string_view bytes);
};

/// The storage item: the catalogue compressed and in Base64, and the checksum of that text.
JsonObject catalogueItem();

/// Fetches when the server's copy is newer, and stores when it is older.
void syncCatalogue(int serverVersion);
void countStoredVersion();
/// Lays the fetched progress over the bats of the same ids.
void mergeFetchedCatalogue(const JsonReader& items);

/// Reads the lock and the three stats, which the configuration spells as the cloud copy does.
void readLockAndStats(const JsonReader& entry, Bat& bat);

}  // namespace tallowby
