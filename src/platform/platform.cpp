/*
 * Builds and owns the services one game uses, and hands them out by reference. The constructor
 * makes the log first, routes the thread's lines to it, and then builds everything else in
 * Members. The references stay good as long as the Platform lives.
 */
#include "platform/platform.h"

#include "platform/curl_http_client.h"
#include "platform/desktop_device.h"
#include "platform/disk_first_http.h"
#include "platform/endpoint.h"
#include "platform/socket_pinger.h"
#include "platform/web_socket/web_socket.h"

namespace tallowby {

// Members are built in the order they are declared, which must follow their needs: the settings
// before the network, the data folder before the preferences, the network before the clients that
// use it, and wire before http. Destruction runs the other way.
struct Platform::Members {
    Members(const Clock& clock, Log& log, PlatformOptions options)
        : clock(clock),
          settings(std::move(options.settings)),
          log(log),
          dataFolder(std::move(options.dataDir)),
          preferences(dataFolder),
          device(dataFolder, std::move(options.desktop)),
          network(isLoopbackHost(hostOfUrl(settings.text("addresses.backend")))),
          wire(clock, network),
          webSockets(clock, network),
          pinger(clock, network) {}

    // Held by reference, so the caller's clock must outlive the platform.
    const Clock& clock;
    Settings settings;
    Assets assets = Assets::packaged();
    // A copy of the log that the constructor made, with its own debug switch.
    Log log;
    DataFolder dataFolder;
    Preferences preferences;
    DesktopDevice device;
    Network network;
    CurlHttpClient wire;
    DiskFirstHttp http{dataFolder, wire};
    // Settled after the requests, whose replies may bring notices with them.
    WebSocketClient webSockets;
    SocketPinger pinger;
    AnalyticsFile analytics{dataFolder};
};

Platform::Platform(const Clock& clock, PlatformOptions options) {
    // Opening the folder may already have a damaged file to report.
    Log log(std::move(options.logSink));
    // Lasts only for the constructor. Afterwards the thread's earlier log is current again, and a
    // caller who wants lines in this one opens a Scope on log().
    const Log::Scope logging(log);
    members_ = std::make_unique<Members>(clock, log, std::move(options));
}

// Defined here because unique_ptr needs the complete Members to delete it.
Platform::~Platform() = default;

const Clock& Platform::clock() const {
    return members_->clock;
}

const Settings& Platform::settings() const {
    return members_->settings;
}

const Assets& Platform::assets() const {
    return members_->assets;
}

Log& Platform::log() {
    return members_->log;
}

DataFolder& Platform::dataFolder() {
    return members_->dataFolder;
}

Preferences& Platform::preferences() {
    return members_->preferences;
}

Device& Platform::device() {
    return members_->device;
}

Network& Platform::network() {
    return members_->network;
}

HttpClient& Platform::http() {
    return members_->http;
}

WebSocketClient& Platform::webSockets() {
    return members_->webSockets;
}

Pinger& Platform::pinger() {
    return members_->pinger;
}

AnalyticsService& Platform::analytics() {
    return members_->analytics;
}

}  // namespace tallowby
