#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tallowby {

class DataFolder;

struct AnalyticsParameter {
    std::string_view name;
    std::variant<std::string_view, std::int64_t> value;
};

/// Where analytics events go. Never fails towards its caller.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// The desktop's stand-in: events go to analytics.jsonl in the data folder, and no further.
class AnalyticsFile final : public AnalyticsService {
public:
    explicit AnalyticsFile(DataFolder& folder) : folder_(folder) {}

    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    DataFolder& folder_;
};

}  // namespace tallowby
