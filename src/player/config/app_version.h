#pragma once

#include <string_view>

namespace tallowby {

/// major.minor.store.code
struct AppVersion {
    float currentVersion = 0;
    int storeCode = 0;
    int versionCode = 0;
};

/// A part that does not parse is logged and stays 0.
AppVersion ParseVersion(std::string_view text);

}  // namespace tallowby
