#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallowby::server {

/// The HTML of the front page, which the game probes, or of a page that one of its links opens.
std::optional<std::string> pageAt(std::string_view path);

}  // namespace tallowby::server
