#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/json_object.h"

/// The cloud copy of the player's progress on the bats. Each accepted store raises a version on
/// both sides, and a welcome compares the two to learn which copy is the newer.
///
/// The two counts drift apart with every merge and every lost reply, so the device also remembers
/// when it knows better: that its store still stands, or that it holds bats that are not this
/// account's, and a fetch stands.
namespace tallowby {

class JsonReader;
struct Bat;

/// The CRC-32 of zlib and PNG.
struct Util {
    static std::uint32_t ComputeChecksum(std::string_view bytes);
    /// Least significant first.
    static std::array<std::uint8_t, 4> ComputeChecksumBytes(std::string_view bytes);
};

/// An item of the backend's storage.
struct ServerData {
    JsonObject getjsonObject() const;

    std::string key;
    std::string data;
    std::string checksum;
};

/// The catalogue compressed and in Base64, with the checksum of that text.
ServerData catalogueItem();

/// Fetches when the server's copy is newer and `mayFetch`, and stores when it is older. Where the
/// account's version shows this device to hold every change, a higher count of the server's only
/// means that the device missed an acceptance: it takes the count over instead.
void syncCatalogue(int serverVersion, bool mayFetch = true);
/// The device has taken over another account, whose bats it has yet to fetch.
void disownCatalogue();
/// False while the catalogue is disowned: storing it would destroy the account's.
bool mayStoreCatalogue();
void finishCatalogueStore();
/// Lays the fetched progress over the bats of the same ids.
void mergeFetchedCatalogue(const JsonReader& items);

/// Reads the lock and the three stats, which the configuration spells as the cloud copy does.
void readLockAndStats(const JsonReader& entry, Bat& bat);

}  // namespace tallowby
