#pragma once

#include <string>

namespace tallowby {

/// What the batting needs to know of a bat. The defaults are those of an unknown one.
struct BatStats {
    /// Widens the Six window.
    int sixerValue = 0;
    /// The percentage of an innings' balls that are bonus balls.
    int reduceStumpHitValue = 0;
    std::string selectedBatType{};
};

/// The class of a tap, which chooses the force table. Zero is no shot.
enum class HitType { Zero, Six, Three, Two };

/// How a tap missed, if it did.
enum class Timing { None, Early, Late };

/// One ball type's share of a hitting area.
struct WindowLimits {
    float startXmax = 0;
    float startXmin = 0;
    int runAreaPercent = 0;
};

/// A stretch of the bowled ball's x.
struct HittingWindow {
    float minX = 0;
    float maxX = 0;

    bool holds(float x) const { return minX < x && x <= maxX; }
    float width() const { return maxX - minX; }
};

/// The three windows of a delivery, in the order in which the ball meets them.
struct HittingWindows {
    HittingWindow six;
    HittingWindow three;
    HittingWindow two;

    HitType classOf(float ballX) const;
    Timing timingOf(float ballX) const;
};

HittingWindows SetUpperAndLowerBound(int ballType, const WindowLimits& limits, const BatStats& bat);

}  // namespace tallowby
