#include "platform/analytics_service.h"

#include <nlohmann/json.hpp>

#include "platform/data_folder.h"
#include "platform/json.h"

namespace tallowby {

void AnalyticsFile::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](auto value) { params[std::string(parameter.name)] = value; }, parameter.value);
    }
    folder_.appendLine("analytics.jsonl", jsonText({{"event", name}, {"params", params}}));
}

}  // namespace tallowby
