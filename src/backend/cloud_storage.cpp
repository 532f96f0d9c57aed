#include "backend/cloud_storage.h"

#include "backend/http_request_handler.h"
#include "backend/vexmoor_constants.h"
#include "collection/bats/catalogue.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/json_reader.h"
#include "player/record/game.h"

namespace tallowby {
namespace {

using namespace VexmoorConstants;

/// How the local catalogue stands to the cloud copy, beyond what the versions say.
enum class Standing { Settled = 0, Unsent = 1, Disowned = 2 };

constexpr std::string_view kStandingKey = "BatDataStanding";

Standing standing() {
    return Standing{prefs().getInt(kStandingKey)};
}

void setStanding(Standing value) {
    prefs().setInt(kStandingKey, static_cast<int>(value));
}

}  // namespace

std::uint32_t Util::ComputeChecksum(std::string_view bytes) {
    return crc32Of(bytes);
}

std::array<std::uint8_t, 4> Util::ComputeChecksumBytes(std::string_view bytes) {
    const std::uint32_t checksum = ComputeChecksum(bytes);
    const auto byte = [checksum](int index) { return static_cast<std::uint8_t>(checksum >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

JsonObject ServerData::getjsonObject() const {
    return JsonObject().add("key", key).add(data_ATTRIBUTE, data).add("checksum", checksum);
}

ServerData catalogueItem() {
    const std::string payload = encodeBase64(
        HttpRequestHandler::ZipData(BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer()));
    return {std::string(SAVE_STORAGE_KEY), payload, std::to_string(Util::ComputeChecksum(payload))};
}

void syncCatalogue(int serverVersion) {
    // An account that has never stored has nothing to fetch, or to lose.
    if (standing() == Standing::Disowned && serverVersion < 0) setStanding(Standing::Unsent);

    const int localVersion = SaveLoad::savedGames().GlobalVersion();
    if (standing() == Standing::Disowned) return addHttpRequest(HTTP_STATE::FETCH_DATA_API);
    if (standing() == Standing::Unsent || localVersion > serverVersion) {
        return addHttpRequest(HTTP_STATE::STORE_DATA_API);
    }
    if (localVersion < serverVersion) addHttpRequest(HTTP_STATE::FETCH_DATA_API);
}

void disownCatalogue() {
    setStanding(Standing::Disowned);
}

bool beginCatalogueStore() {
    if (standing() == Standing::Disowned) return false;
    setStanding(Standing::Unsent);
    return true;
}

void finishCatalogueStore() {
    if (standing() == Standing::Unsent) setStanding(Standing::Settled);
    Game& record = SaveLoad::savedGames();
    record.setGlobalVersion(saturatingAdd(record.GlobalVersion(), 1));
}

void mergeFetchedCatalogue(const JsonReader& items) {
    const std::string json =
        HttpRequestHandler::UnzipData(decodeBase64(items[SAVE_STORAGE_KEY][data_ATTRIBUTE].text()));
    BatNGlovesUpgradeManager& catalogue = BatNGlovesUpgradeManager::instance();
    for (const JsonReader& entry : JsonReader::parse(json).items()) {
        Bat* bat = catalogue.findBat(entry[ATTRIBUTE_BATID].integer());
        if (!bat) continue;
        // By way of a copy, so that a damaged entry leaves its bat whole.
        Bat fetched = *bat;
        readLockAndStats(entry, fetched);
        fetched.currentBatUpgradeLevel = entry["currentBatUpgradeLevel"].integer();
        fetched.currentCards = entry["currentCards"].integer();
        *bat = std::move(fetched);
        catalogue.SaveClass_into_Local();
    }
    if (standing() == Standing::Disowned) setStanding(Standing::Settled);
}

void readLockAndStats(const JsonReader& entry, Bat& bat) {
    bat.isLock = entry[ATTRIBUTE_ISLOCK].flag();
    bat.initialSixValue = entry["initialSixValue"].integer();
    bat.initialReduceStumpHitsValue = entry[ATTRIBUTE_INITIAL_REDUCE_STUMP_HITS_VALUE].integer();
    bat.initialReduceCatchesValue = entry[ATTRIBUTE_INITIAL_REDUCE_CATCHES_VALUE].integer();
}

}  // namespace tallowby
