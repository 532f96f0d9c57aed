/*
 * Cuts the stretch of x in which a ball can be hit into three adjoining windows, and classes a tap
 * by the window the ball is in. The ball's x falls as it comes, so Six lies at the high end and
 * Two at the low end. SetUpperAndLowerBound sets the widths, and the bat affects them through the
 * Six window.
 */
#include "batting/rules/hitting_windows.h"

namespace tallowby {
namespace {

constexpr float fullBarValue = 2;
constexpr float batInitialSixvalue = 0.25f;
constexpr int batMinPercentage = 10;
constexpr int batMaxPercentage = 80;
constexpr float commonBetMaxValue = 0.3f;
constexpr float rareBetMaxValue = 0.7f;
constexpr float epicBetMaxValue = 1;

/// The first ball type bounces latest, and is given a little longer.
constexpr float kFirstTypeGrace = 0.1f;

float factorOf(const std::string& batType) {
    if (batType == "Common") return commonBetMaxValue;
    if (batType == "Rare") return rareBetMaxValue;
    if (batType == "Epic") return epicBetMaxValue;
    return 1;
}

// Runs from 0.25 to 1.4. A Common bat with a sixerValue of 50 gets 0.25 + 1.15 * 0.3 * 0.5, about
// 0.42.
float sixWindowWidth(const BatStats& bat) {
    const float range =
        fullBarValue * batMaxPercentage / 100 - fullBarValue * batMinPercentage / 100 - batInitialSixvalue;
    return batInitialSixvalue +
           range * factorOf(bat.selectedBatType) * static_cast<float>(bat.sixerValue) / 100;
}

}  // namespace

HitType HittingWindows::classOf(float ballX) const {
    if (!HittingWindow{two.minX, six.maxX}.holds(ballX)) return HitType::Zero;
    if (six.holds(ballX)) return HitType::Six;
    return three.holds(ballX) ? HitType::Three : HitType::Two;
}

Timing HittingWindows::timingOf(float ballX) const {
    if (ballX > six.maxX) return Timing::Early;
    return ballX < two.minX ? Timing::Late : Timing::None;
}

HittingWindows SetUpperAndLowerBound(int ballType, const WindowLimits& limits, const BatStats& bat) {
    const float sixEnd = limits.startXmax - sixWindowWidth(bat);
    // Three takes its percentage of what Six leaves. With sixEnd 4.75, startXmin 2.75 and 50
    // percent it ends at 3.75.
    const float threeEnd =
        sixEnd + (sixEnd - limits.startXmin) * static_cast<float>(limits.runAreaPercent) / -100;
    const float twoEnd = ballType == 1 ? limits.startXmin - kFirstTypeGrace : limits.startXmin;
    return {.six = {sixEnd, limits.startXmax}, .three = {threeEnd, sixEnd}, .two = {twoEnd, threeEnd}};
}

}  // namespace tallowby
