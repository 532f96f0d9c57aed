#pragma once

#include <string>
#include <vector>

#include "engine/random.h"

namespace tallowby {

/// When the networks of a match's two sides are gone, in seconds from its start.
class Outages {
public:
    /// A few cuts within that time: from blinks to losses that outlast every countdown.
    Outages(Random& random, float matchSeconds);

    bool isCut(int side, double time) const;
    /// The next moment after `time` at which a network goes or returns; infinite when there is none.
    double nextChange(double time) const;
    std::size_t count() const { return cuts_.size(); }
    std::string text() const;

private:
    struct Cut {
        int side;
        double from;
        double until;
    };

    std::vector<Cut> cuts_;
};

}  // namespace tallowby
