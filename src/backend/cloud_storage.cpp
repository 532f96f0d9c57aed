#include "backend/cloud_storage.h"

#include "backend/http_request_handler.h"
#include "backend/vexmoor_constants.h"
#include "collection/bats/catalogue.h"
#include "contracts/request_entry.h"
#include "platform/codecs.h"
#include "platform/json_reader.h"
#include "player/record/game.h"

namespace tallowby {

using namespace VexmoorConstants;

std::uint32_t Util::ComputeChecksum(std::string_view bytes) {
    return crc32Of(bytes);
}

std::array<std::uint8_t, 4> Util::ComputeChecksumBytes(std::string_view bytes) {
    const std::uint32_t checksum = ComputeChecksum(bytes);
    const auto byte = [checksum](int index) { return static_cast<std::uint8_t>(checksum >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

JsonObject catalogueItem() {
    const std::string payload = encodeBase64(
        HttpRequestHandler::ZipData(BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer()));
    return JsonObject()
        .add("key", SAVE_STORAGE_KEY)
        .add(data_ATTRIBUTE, payload)
        .add("checksum", std::to_string(Util::ComputeChecksum(payload)));
}

void syncCatalogue(int serverVersion) {
    const int localVersion = SaveLoad::savedGames().GlobalVersion();
    if (localVersion < serverVersion) addHttpRequest(HTTP_STATE::FETCH_DATA_API);
    if (localVersion > serverVersion) addHttpRequest(HTTP_STATE::STORE_DATA_API);
}

void countStoredVersion() {
    Game& record = SaveLoad::savedGames();
    record.setGlobalVersion(saturatingAdd(record.GlobalVersion(), 1));
}

void mergeFetchedCatalogue(const JsonReader& items) {
    const std::string json =
        HttpRequestHandler::UnzipData(decodeBase64(items[SAVE_STORAGE_KEY][data_ATTRIBUTE].text()));
    BatNGlovesUpgradeManager& catalogue = BatNGlovesUpgradeManager::instance();
    for (const JsonReader& entry : JsonReader::parse(json).items()) {
        Bat* bat = catalogue.findBat(entry["batId"].integer());
        if (!bat) continue;
        // By way of a copy, so that a damaged entry leaves its bat whole.
        Bat fetched = *bat;
        readLockAndStats(entry, fetched);
        fetched.currentBatUpgradeLevel = entry["currentBatUpgradeLevel"].integer();
        fetched.currentCards = entry["currentCards"].integer();
        *bat = std::move(fetched);
        catalogue.SaveClass_into_Local();
    }
}

void readLockAndStats(const JsonReader& entry, Bat& bat) {
    bat.isLock = entry["isLock"].flag();
    bat.initialSixValue = entry["initialSixValue"].integer();
    bat.initialReduceStumpHitsValue = entry["initialReduceStumpHitsValue"].integer();
    bat.initialReduceCatchesValue = entry["initialReduceCatchesValue"].integer();
}

}  // namespace tallowby
