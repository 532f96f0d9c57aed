#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

/// A reading of the device's local calendar, as milliseconds since its 1970-01-01 00:00:00.
struct DateTime {
    std::int64_t millis = 0;

    DateTime plusMillis(double amount) const;
    DateTime plusSeconds(double amount) const { return plusMillis(amount * 1000); }
    DateTime plusMinutes(double amount) const { return plusSeconds(amount * 60); }
    double secondsSince(DateTime earlier) const;

    /// "dd-MM-yyyy HH:mm:ss", whatever the locale.
    std::string text() const;
    static std::optional<DateTime> parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds on a clock that never jumps.
    virtual double steadySeconds() const = 0;
    virtual std::int64_t utcMillis() const = 0;
    virtual std::int64_t zoneOffsetMillis() const = 0;

    DateTime utcNow() const { return {utcMillis()}; }
    DateTime localNow() const { return {utcMillis() + zoneOffsetMillis()}; }
};

}  // namespace tallowby
