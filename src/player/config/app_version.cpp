/*
 * Splits dotted version text into one decimal number and two integer codes.
 */
#include "player/config/app_version.h"

#include "platform/log.h"
#include "platform/text.h"

namespace tallowby {
namespace {

template <class Number>
Number orZero(std::optional<Number> parsed, std::string_view what) {
    if (!parsed) logDebug("<color=red> Could not parse {}...</color>", what);
    return parsed.value_or(0);
}

}  // namespace

AppVersion ParseVersion(std::string_view text) {
    std::vector<std::string> parts = split(text, '.');
    parts.resize(4);
    const auto number = parseNumber(parts[0] + '.' + parts[1]);
    if (number) logDebug("<color=green> Version : {}</color>", *number);
    return {.currentVersion = static_cast<float>(orZero(number, "Version")),
            .storeCode = orZero(parseInt(parts[2]), "store code"),
            .versionCode = orZero(parseInt(parts[3]), "version code")};
}

}  // namespace tallowby
