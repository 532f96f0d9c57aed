/*
 * Draws the network cuts of one match and answers whether a side is cut at a given time and when
 * that next changes. The constructor makes all the random draws, so the answers stay fixed
 * afterwards. Cuts may overlap, on one side or across both.
 */
#include "stress/agreement/outages.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tallowby {
namespace {

constexpr int kMostCuts = 5;

struct Span {
    float shortest;
    float longest;
};

/// Most cuts can be ridden out. The others lie around the moments at which the countdowns decide.
constexpr std::array<Span, 3> kShortCuts{{{0, 0.3f}, {0, 2}, {2, 8}}};
constexpr std::array<Span, 4> kLongCuts{{{7, 11}, {11, 18}, {18.5f, 20.5f}, {20, 60}}};
constexpr int kCutsPerLongOne = 5;
/// From the end of one cut to a next one that lands in its recovery.
constexpr std::array<Span, 3> kGaps{{{0, 0.3f}, {0, 3}, {-5, 0}}};

double drawFrom(const auto& spans, Random& random) {
    const Span span = random.pick(spans);
    return random.between(span.shortest, span.longest);
}

}  // namespace

Outages::Outages(Random& random, float matchSeconds) {
    for (int left = random.range(1, kMostCuts + 1); left > 0; --left) {
        // The first cut has none to follow; later ones do so half the time.
        const bool followsLast = !cuts_.empty() && random.range(0, 2) == 0;
        // A negative gap starts the cut before the last one ends: an end at 30 and a gap of -3
        // give 27.
        const double from =
            followsLast ? cuts_.back().until + drawFrom(kGaps, random) : random.between(0, matchSeconds);
        const bool isLong = random.range(0, kCutsPerLongOne) == 0;
        const double length = isLong ? drawFrom(kLongCuts, random) : drawFrom(kShortCuts, random);
        cuts_.push_back({random.range(0, 2), from, from + length});
    }
}

bool Outages::isCut(int side, double time) const {
    // The end is exclusive, so at that moment the network is back. This matches nextChange, which
    // skips a change at the time it is given.
    return std::ranges::any_of(
        cuts_, [&](const Cut& cut) { return cut.side == side && cut.from <= time && time < cut.until; });
}

double Outages::nextChange(double time) const {
    double next = INFINITY;
    for (const Cut& cut : cuts_) {
        for (const double change : {cut.from, cut.until}) {
            if (change > time) next = std::min(next, change);
        }
    }
    return next;
}

std::string Outages::text() const {
    std::string text;
    for (const Cut& cut : cuts_) {
        text += fmt::format("side {} is cut from {:.2f} to {:.2f}; ", cut.side, cut.from, cut.until);
    }
    return text;
}

}  // namespace tallowby
