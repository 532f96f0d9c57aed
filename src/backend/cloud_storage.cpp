/*
 * Packs the bat catalogue for the backend, decides at a welcome which side's copy should move, and
 * lays a fetched copy over the local one. The standing marks for FETCH_DATA_API and STORE_DATA_API
 * are the state that the decisions share. A standing fetch means that the local bats belong to
 * another account, so it blocks storing and outranks any comparison of versions.
 */
#include "backend/cloud_storage.h"

#include "backend/http_request_handler.h"
#include "backend/standing_updates.h"
#include "backend/vexmoor_constants.h"
#include "collection/bats/catalogue.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/json_reader.h"
#include "player/record/game.h"

namespace tallowby {

using enum HTTP_STATE;
using namespace VexmoorConstants;

std::uint32_t Util::ComputeChecksum(std::string_view bytes) {
    return crc32Of(bytes);
}

std::array<std::uint8_t, 4> Util::ComputeChecksumBytes(std::string_view bytes) {
    const std::uint32_t checksum = ComputeChecksum(bytes);
    // The product binds tighter than the shift, so index 1 shifts by 8 bits: 0xCBF43926 becomes
    // 26, 39, F4, CB.
    const auto byte = [checksum](int index) { return static_cast<std::uint8_t>(checksum >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

JsonObject ServerData::getjsonObject() const {
    return JsonObject().add("key", key).add(data_ATTRIBUTE, data).add("checksum", checksum);
}

ServerData catalogueItem() {
    const std::string payload = encodeBase64(
        HttpRequestHandler::ZipData(BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer()));
    // The checksum travels as decimal text and covers the Base64 payload, not the JSON inside it.
    return {std::string(SAVE_STORAGE_KEY), payload, std::to_string(Util::ComputeChecksum(payload))};
}

void syncCatalogue(int serverVersion, bool mayFetch) {
    // An account that has never stored has nothing to fetch, or to lose.
    if (stands(FETCH_DATA_API) && serverVersion < 0) {
        settleStanding(FETCH_DATA_API);
        raiseStanding(STORE_DATA_API);
    }

    const int localVersion = SaveLoad::savedGames().GlobalVersion();
    // Comes before the versions are compared, because the local count says nothing about the
    // account whose bats are still to be fetched.
    if (stands(FETCH_DATA_API)) return addHttpRequest(FETCH_DATA_API);
    // A store that stands already goes with the rest of what stands, in its order, once the welcome
    // is through: asked for here, it would count as a change made now.
    if (stands(STORE_DATA_API)) return;
    // With 5 here and 3 on the server this stores. With 5 here and 7 there it fetches, or, when
    // mayFetch is false, just sets the local count to 7.
    if (localVersion > serverVersion) return addHttpRequest(STORE_DATA_API);
    if (localVersion == serverVersion) return;
    if (mayFetch) return addHttpRequest(FETCH_DATA_API);
    SaveLoad::savedGames().setGlobalVersion(serverVersion);
}

void disownCatalogue() {
    // The standing fetch is itself the mark of disowned bats; mayStoreCatalogue reads it back.
    raiseStanding(FETCH_DATA_API);
}

bool mayStoreCatalogue() {
    return !stands(FETCH_DATA_API);
}

void finishCatalogueStore() {
    Game& record = SaveLoad::savedGames();
    // Saturates, so a count at its limit stays there instead of wrapping round.
    record.setGlobalVersion(saturatingAdd(record.GlobalVersion(), 1));
}

void mergeFetchedCatalogue(const JsonReader& items) {
    const std::string json =
        HttpRequestHandler::UnzipData(decodeBase64(items[SAVE_STORAGE_KEY][data_ATTRIBUTE].text()));
    BatNGlovesUpgradeManager& catalogue = BatNGlovesUpgradeManager::instance();
    // Every bat is read by way of a copy first, so that a damaged entry leaves the catalogue whole.
    std::vector<std::pair<Bat*, Bat>> fetchedBats;
    for (const JsonReader& entry : JsonReader::parse(json).items()) {
        Bat* bat = catalogue.findBat(entry[ATTRIBUTE_BATID].integer());
        if (!bat) continue;
        // Starting from the present bat keeps every field that the cloud copy does not carry. If
        // an id comes twice, the later entry wins.
        Bat fetched = *bat;
        readLockAndStats(entry, fetched);
        fetched.currentBatUpgradeLevel = entry["currentBatUpgradeLevel"].integer();
        fetched.currentCards = entry["currentCards"].integer();
        fetchedBats.emplace_back(bat, std::move(fetched));
    }
    for (auto& [bat, fetched] : fetchedBats) *bat = std::move(fetched);
    catalogue.SaveClass_into_Local();
    // Settled last: a reply that throws on the way here leaves the fetch standing, and the old
    // bats in place.
    settleStanding(FETCH_DATA_API);
}

// Writes field by field, so a read that throws leaves the bat half changed. The merge therefore
// passes a copy.
void readLockAndStats(const JsonReader& entry, Bat& bat) {
    bat.isLock = entry[ATTRIBUTE_ISLOCK].flag();
    bat.initialSixValue = entry["initialSixValue"].integer();
    bat.initialReduceStumpHitsValue = entry[ATTRIBUTE_INITIAL_REDUCE_STUMP_HITS_VALUE].integer();
    bat.initialReduceCatchesValue = entry[ATTRIBUTE_INITIAL_REDUCE_CATCHES_VALUE].integer();
}

}  // namespace tallowby
