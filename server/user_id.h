#pragma once

#include <cstdint>

namespace tallowby::server {

/// Positive. The game sends -1 until it has been given one.
using UserId = std::int32_t;

}  // namespace tallowby::server
