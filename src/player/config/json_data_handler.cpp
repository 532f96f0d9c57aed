/*
 * Loads a local configuration, then fetches the remote one and lays it over the first. A failed
 * request schedules another after three seconds, and this goes on until one succeeds. A readable
 * reply is merged, cached and announced to the rest of the game.
 */
#include "player/config/json_data_handler.h"

#include "contracts/game_events.h"
#include "contracts/game_properties.h"
#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr double kRetrySeconds = 3;

bool tryOverlay(StaticJsonData& data, std::string_view document, std::string_view origin) {
    try {
        data.overlay(document);
        return true;
    } catch (const std::runtime_error& error) {
        logError("The {} configuration cannot be read: {}", origin, error.what());
        return false;
    }
}

StaticJsonData loadLocalCopy() {
    StaticJsonData data;
    const std::string cached = GameProperties::STATIC_JSON_DATA();
    // A failed overlay changes nothing, so no half-read cache is returned; the packaged copy is
    // used and takes its place in the cache.
    if (!cached.empty() && tryOverlay(data, cached, "cached")) return data;
    data = StaticJsonData::packaged();
    data.UpdateData();
    return data;
}

}  // namespace

JsonDataHandler::JsonDataHandler(Node& node) : Behaviour(node) {
    logDebug("Game Country Code  :   {}", GameProperties::sCountryCode());
    // Must precede Init, whose fetch puts the version into its address.
    version_ = ParseVersion(settings().text("appVersion"));
    Init();
}

void JsonDataHandler::Init() {
    isInitialized_ = false;
    staticJsonData_ = loadLocalCopy();
    processRequestRoutine_.replace(start(ProcessRequest()));
}

std::string JsonDataHandler::GetURL() {
    return settings().text("addresses.remoteConfig") + "/api/v2/json/get/QMV";
}

// The conf_ver is that of the record as it stands, so a request made after a merge carries the
// merged value.
std::string JsonDataHandler::fetchAddress() const {
    return fmt::format("{}/{:.1f}/{}?conf_ver={}", GetURL(), CurrentVersion(), GameProperties::nDevice,
                       percentEncode(staticJsonData_.conf_ver));
}

Task JsonDataHandler::ProcessRequest() {
    isSyncedWithServer_ = false;
    const std::string address = fetchAddress();
    logDebug("<color=magenta>----> URL : {}</color>", address);
    auto fetch = platform().http().send({.url = address});
    const WebReply reply = co_await fetch;

    if (reply.ok()) {
        apply(reply.body);
        co_return;
    }
    logDebug("StaticGameData web request failiure:{}", reply.errorText());
    isInitialized_ = true;
    reloadRoutine_.replace(start(ReloadJsonIfFailed()));
}

void JsonDataHandler::apply(const std::string& document) {
    logDebug("{}", document);
    // Blank text passes tryOverlay without a change, so it still counts as a sync.
    if (trim(document).empty()) logWarning("The remote configuration came empty, and changes nothing");
    if (!tryOverlay(staticJsonData_, document, "fetched")) return;
    staticJsonData_.UpdateData();
    isSyncedWithServer_ = true;
    isInitialized_ = true;
    // A retry may still be waiting if Init ran again in the meantime, and would fetch once more.
    reloadRoutine_.cancel();
    logDebug("<color=red>Parsed data:</color> {}", staticJsonData_.json());
    // Comes last, so that whoever hears of it finds the merged record and both flags set.
    GameEvents::ReceivedJsonData();
}

Task JsonDataHandler::ReloadJsonIfFailed() {
    logDebug("Try Reload");
    co_await realSeconds(kRetrySeconds);
    processRequestRoutine_.replace(start(ProcessRequest()));
}

}  // namespace tallowby
