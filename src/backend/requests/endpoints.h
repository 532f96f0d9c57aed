#pragma once

#include <array>
#include <string>
#include <string_view>

#include "contracts/http_state.h"

namespace tallowby {

/// The two base addresses: the main backend's, and that of the room calls.
enum class ENV_VEXMOOR { SERVER = 0, REALTIMESERVER = 1 };

struct Service {
    HTTP_STATE state;
    ENV_VEXMOOR env;
    /// Relative to the base address.
    std::string_view path;
};

/// Where each operation is posted.
extern const std::array<Service, 35> SERVICE_MAP;

/// Throws for a value that is no operation.
const Service& getUrl(HTTP_STATE state);
std::string getBaseURL(ENV_VEXMOOR env);
/// A "{0}" in the base address stands for the application id.
std::string getAbsoluteUrl(const Service& service);

}  // namespace tallowby
