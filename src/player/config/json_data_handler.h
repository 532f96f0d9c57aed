#pragma once

#include "engine/actor.h"
#include "engine/registry.h"
#include "player/config/app_version.h"
#include "player/config/static_json_data.h"

namespace tallowby {

/// Holds the remote configuration for the whole run, full restarts included: the cached or packaged
/// copy from its creation on, with the fetched one laid over it as soon as the network allows.
class JsonDataHandler : public Behaviour, public Singleton<JsonDataHandler> {
public:
    explicit JsonDataHandler(Node& node);

    /// Loads the record and starts the fetch.
    void Init();
    /// The first fetch has ended, however it went.
    bool pIsInitialized() const { return isInitialized_; }
    bool pIsSyncedWithServer() const { return isSyncedWithServer_; }
    static std::string GetURL();

    float CurrentVersion() const { return version_.currentVersion; }
    int StoreCode() const { return version_.storeCode; }
    int VersionCode() const { return version_.versionCode; }
    /// The configuration knows of a newer build.
    bool isOutdated() const { return VersionCode() < staticJsonData_.UPDATE_POPUP.currentVersionCode; }

    // The live sections, not copies.
    int InterstitialAfterGamePlay() const {
        return staticJsonData_.INTERSTITIAL_CONTROL.showInterstitialAfterGamePlay;
    }
    MULTIPLAYERCONTROL& MulplayerControl() { return staticJsonData_.MULTIPLAYER_CONTROL; }
    UPDATEPOPUP& GetUpdateData() { return staticJsonData_.UPDATE_POPUP; }
    std::vector<HITTINGAREA>& GetHittingAreaSetting() { return staticJsonData_.HITTING_AREAS; }

private:
    Task ProcessRequest();
    Task ReloadJsonIfFailed();
    std::string fetchAddress() const;
    void apply(const std::string& document);

    AppVersion version_;
    StaticJsonData staticJsonData_;
    JobHandle processRequestRoutine_;
    JobHandle reloadRoutine_;
    bool isInitialized_ = false;
    bool isSyncedWithServer_ = false;
};

}  // namespace tallowby
