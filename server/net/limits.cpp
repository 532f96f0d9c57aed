#include "server/net/limits.h"

#include <stdexcept>

#include "platform/settings.h"

namespace tallowby::server {
namespace {

double seconds(const Settings& settings, const char* path) {
    const double value = settings.number(path);
    if (!(value > 0)) throw std::runtime_error(std::string("the setting ") + path + " must be above 0");
    return value;
}

std::size_t bytes(const Settings& settings, const char* path) {
    const int value = settings.integer(path);
    if (value <= 0) throw std::runtime_error(std::string("the setting ") + path + " must be above 0");
    return static_cast<std::size_t>(value);
}

}  // namespace

ServerLimits ServerLimits::of(const Settings& settings) {
    return {
        .maxConnections = static_cast<int>(bytes(settings, "serverLimits.maxConnections")),
        .headSeconds = seconds(settings, "serverLimits.headSeconds"),
        .bodySeconds = seconds(settings, "serverLimits.bodySeconds"),
        .idleSeconds = seconds(settings, "serverLimits.idleSeconds"),
        .relayPingSeconds = seconds(settings, "serverLimits.relayPingSeconds"),
        .relayPongSeconds = seconds(settings, "serverLimits.relayPongSeconds"),
        .relaySeatSeconds = seconds(settings, "serverLimits.relaySeatSeconds"),
        .maxBodyBytes = bytes(settings, "serverLimits.maxBodyBytes"),
        .maxFrameBytes = bytes(settings, "serverLimits.maxFrameBytes"),
        .relayQueueBytes = bytes(settings, "serverLimits.relayQueueBytes"),
        .relayMemoryBytes = bytes(settings, "serverLimits.relayMemoryBytes"),
    };
}

}  // namespace tallowby::server
