#pragma once

#include <memory>
#include <string>

#include "platform/analytics_service.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tallowby {

class WebSocketClient;

struct PlatformOptions {
    std::string dataDir;
    Settings settings;
    Log::Sink logSink = Log::standardError();
    DesktopHooks desktop{};
};

/// Everything one game has of the machine it runs on. Two games in one process have one each.
class Platform {
public:
    /// Throws, with a line fit to show the player, when the data folder cannot be used.
    Platform(const Clock& clock, PlatformOptions options);
    ~Platform();

    const Clock& clock() const;
    const Settings& settings() const;
    const Assets& assets() const;
    Log& log();
    DataFolder& dataFolder();
    Preferences& preferences();
    Device& device();
    Network& network();
    HttpClient& http();
    WebSocketClient& webSockets();
    Pinger& pinger();
    AnalyticsService& analytics();

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace tallowby
