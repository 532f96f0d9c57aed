#pragma once

#include "platform/clock.h"

namespace tallowby {

/// The machine's own time and time zone.
class SystemClock final : public Clock {
public:
    double steadySeconds() const override;
    std::int64_t utcMillis() const override;
    std::int64_t zoneOffsetMillis() const override;
};

}  // namespace tallowby
