#pragma once

#include <string>

#include "contracts/http_state.h"

namespace tallowby {

class Settings;

/// The two base addresses: the main backend's, and that of the room calls.
enum class ENV_VEXMOOR { SERVER = 0, REALTIMESERVER = 1 };

struct ServicePath {
    ENV_VEXMOOR env;
    /// Relative to the base address.
    std::string path;
};

ServicePath getUrl(HTTP_STATE state);
std::string getBaseURL(ENV_VEXMOOR env, const Settings& settings);
/// A "{0}" in the base address stands for the application id.
std::string getAbsoluteUrl(const ServicePath& service, const Settings& settings);

}  // namespace tallowby
