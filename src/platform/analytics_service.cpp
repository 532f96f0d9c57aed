/*
 * Appends each event as one line of JSON to a file in the data folder, and renames that file once
 * the next line would take it past its limit. The disk is asked for the size only at construction;
 * from then on bytes_ keeps count.
 */
#include "platform/analytics_service.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/log.h"

namespace tallowby {

AnalyticsFile::AnalyticsFile(DataFolder& folder, std::uintmax_t mostBytes)
    : folder_(folder), mostBytes_(mostBytes) {
    std::error_code none;
    const std::uintmax_t size = std::filesystem::file_size(folder_.pathOf(kFileName), none);
    bytes_ = none ? 0 : size;
}

void AnalyticsFile::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](auto value) { params[std::string(parameter.name)] = value; }, parameter.value);
    }
    const std::string line = jsonText({{"event", name}, {"params", params}});
    // An empty file is never set aside, so a line longer than the limit is still written. With a
    // limit of 100, 90 bytes held and a line of 10, 90 + 10 + 1 is 101 and the file moves.
    if (bytes_ > 0 && bytes_ + line.size() + 1 > mostBytes_) {
        std::error_code failed;
        std::filesystem::rename(folder_.pathOf(kFileName), folder_.pathOf(kPreviousName), failed);
        if (failed) logWarning("The analytics file could not be set aside: {}", failed.message());
        bytes_ = 0;
    }
    folder_.appendLine(kFileName, line);
    bytes_ += line.size() + 1;
}

}  // namespace tallowby
