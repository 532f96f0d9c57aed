/*
 * Does arithmetic on calendar readings and turns them into fixed-width text and back. Everything
 * works on the one count of milliseconds, which text() splits into a date and a time of day. The
 * text holds whole seconds, so parsing it again loses the milliseconds.
 */
#include "platform/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/text.h"

namespace tallowby {

namespace {

namespace chrono = std::chrono;

/// The years 1 to 9999, which are all that the text can hold.
constexpr double kEarliestMillis = -62'135'596'800'000;
constexpr double kLatestMillis = 253'402'300'799'999;

constexpr std::string_view kTextShape = "00-00-0000 00:00:00";

// The lengths must match too, so parse() may cut fields at fixed places and use their numbers
// unchecked.
bool hasTextShape(std::string_view text) {
    return std::ranges::equal(text, kTextShape, [](char c, char shape) {
        return shape == '0' ? c >= '0' && c <= '9' : c == shape;
    });
}

}  // namespace

DateTime DateTime::plusMillis(double amount) const {
    // Clamping comes before rounding, since llround has no defined result for a value beyond its
    // range. Both limits are small enough for a double to hold exactly.
    return {std::llround(std::clamp(static_cast<double>(millis) + amount, kEarliestMillis, kLatestMillis))};
}

double DateTime::secondsSince(DateTime earlier) const {
    return (static_cast<double>(millis) - static_cast<double>(earlier.millis)) / 1000;
}

std::string DateTime::text() const {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(millis)};
    // Floor rounds towards the past, so the time of day is not negative before 1970: -1 ms gives
    // 31-12-1969 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}:{:02}", unsigned(date.day()), unsigned(date.month()),
                       int(date.year()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (!hasTextShape(text)) return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t length) { return *parseInt(text.substr(at, length)); };
    const chrono::year_month_day date = chrono::year(field(6, 4)) / field(3, 2) / field(0, 2);
    const chrono::hours hours(field(11, 2));
    const chrono::minutes minutes(field(14, 2));
    const chrono::seconds seconds(field(17, 2));
    // The shape check lets 31-02-2024 or 24:00:00 through; they are refused here.
    if (!date.ok() || hours.count() > 23 || minutes.count() > 59 || seconds.count() > 59) return std::nullopt;
    const auto moment = chrono::sys_days(date) + hours + minutes + seconds;
    return DateTime{chrono::milliseconds(moment.time_since_epoch()).count()};
}

}  // namespace tallowby
