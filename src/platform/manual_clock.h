#pragma once

#include <atomic>

#include "platform/clock.h"

namespace tallowby {

/// A clock that moves only when told to. One thread moves it; any may read it.
class ManualClock final : public Clock {
public:
    /// 02-06-2025 09:00:00 UTC: far from midnight, when the daily boards turn over.
    static constexpr std::int64_t kDefaultUtcMillis = 1'748'854'800'000;

    explicit ManualClock(std::int64_t utcMillis = kDefaultUtcMillis) : utcAtZero_(utcMillis) {}

    /// Moves the steady and the wall time together.
    void advance(double seconds) { steady_ = steady_ + seconds; }
    /// Sets the wall time alone, as a user can.
    void setUtcMillis(std::int64_t millis) { utcAtZero_ = millis - steadyMillis(); }
    void setZoneOffsetMillis(std::int64_t millis) { zoneOffset_ = millis; }

    double steadySeconds() const override { return steady_; }
    std::int64_t utcMillis() const override { return utcAtZero_ + steadyMillis(); }
    std::int64_t zoneOffsetMillis() const override { return zoneOffset_; }

private:
    std::int64_t steadyMillis() const { return static_cast<std::int64_t>(steady_ * 1000 + 0.5); }

    std::atomic<double> steady_ = 0;
    std::atomic<std::int64_t> utcAtZero_;
    std::atomic<std::int64_t> zoneOffset_ = 0;
};

}  // namespace tallowby
