#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The two ad networks. Both report on the main thread, and never from within a call to them.
namespace tallowby {

/// What an ad network says an impression earned.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
    /// "Unknown", "Estimated", "PublisherProvided" or "Precise".
    std::string precision;
};

enum class AdFormat { Interstitial, Rewarded };

/// What an ad reports. An empty handler is not called.
struct AdEvents {
    std::function<void()> loaded{};
    std::function<void()> failedToLoad{};
    std::function<void()> opening{};
    /// Rewarded ads only: an interstitial that cannot open says nothing.
    std::function<void()> failedToShow{};
    std::function<void()> earnedReward{};
    std::function<void()> closed{};
    std::function<void(const AdValue&, const std::string& adapterName)> paid{};
};

/// One ad, good for one showing. Destroying it abandons its load; a showing runs to its end.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// A network whose ads the game loads one at a time, by unit id.
class UnitAdNetwork {
public:
    virtual ~UnitAdNetwork() = default;

    virtual void initialise(std::string_view applicationId) = 0;
    virtual std::unique_ptr<Ad> load(AdFormat format, std::string_view unitId, AdEvents events) = 0;
};

enum class PlacementResult { Finished, Skipped, Failed };

/// A network that keeps its placements loaded by itself.
class PlacementAdNetwork {
public:
    virtual ~PlacementAdNetwork() = default;

    virtual void initialise(std::string_view gameId, bool testMode) = 0;
    virtual bool isReady(std::string_view placement) const = 0;
    virtual void show(std::string_view placement, std::function<void(PlacementResult)> ended) = 0;
};

}  // namespace tallowby
