#pragma once

#include <string>
#include <string_view>

namespace tallowby::server {

/// A square PNG of a mirrored pattern, always the same for the same seed.
std::string pictureFor(std::string_view seed);

}  // namespace tallowby::server
