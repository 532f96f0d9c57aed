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

/// The desktop's stand-in: events go to analytics.jsonl in the data folder, and no further. Past
/// `mostBytes` the file becomes analytics.jsonl.previous, replacing the one before, so that years of
/// play keep no more than twice that.
class AnalyticsFile final : public AnalyticsService {
public:
    static constexpr std::uintmax_t kMostBytes = 1 << 20;
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kPreviousName = "analytics.jsonl.previous";

    explicit AnalyticsFile(DataFolder& folder, std::uintmax_t mostBytes = kMostBytes);

    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    DataFolder& folder_;
    std::uintmax_t mostBytes_;
    std::uintmax_t bytes_ = 0;
};

}  // namespace tallowby
