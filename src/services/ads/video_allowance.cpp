/*
 * Keeps a number of videos and the window they belong to, stored under four preference keys so
 * that both survive a restart. Each counted video lowers the number, the first one also opens the
 * window, and at 0 the kind becomes unavailable. When the window is over, tick() refills the
 * number and closes it.
 */
#include "services/ads/video_allowance.h"

#include <algorithm>

#include "contracts/request_entry.h"
#include "engine/app.h"

namespace tallowby {

VideoAllowance::VideoAllowance(const Keys& keys) : keys_(keys) {
    // The fallback network can show a video before any welcome reply has restored the count.
    adCounter = std::max(prefs().getInt(keys_.count, serverAdCounter), 0);
}

bool VideoAllowance::isAvailable() const {
    return prefs().getInt(keys_.show) == 1;
}

bool VideoAllowance::isWindowRunning() const {
    return prefs().getInt(keys_.timer) == 1;
}

void VideoAllowance::countVideo() {
    if (!isWindowRunning()) ResetTimeForVideoAds();
    // From 3 this stores 2; from 0 it stores 0 again.
    storeCounter(std::max(adCounter, 1) - 1);
    if (adCounter == 0) prefs().setInt(keys_.show, 0);
}

void VideoAllowance::ResetTimeForVideoAds() {
    beginWindow(serverCorrectedNow());
    prefs().setString(keys_.start, startTime.text());
    prefs().setInt(keys_.timer, 1);
}

bool VideoAllowance::tick() {
    // Until beginWindow() has set an end time, a stored running window must not be judged, or the
    // default end would pass for long past and refill at once.
    if (!isEndTimeSet || !isWindowRunning()) return false;
    differenceTime = static_cast<double>(endTime.millis - serverCorrectedNow().millis);
    if (differenceTime > 0) return false;
    refill();
    return true;
}

void VideoAllowance::restore() {
    if (!prefs().has(keys_.show)) prefs().setInt(keys_.show, 1);
    storeCounter(prefs().getInt(keys_.count, serverAdCounter));
    if (isWindowRunning()) {
        // A start that cannot be read counts as long past, so that the next tick refills.
        beginWindow(DateTime::parse(prefs().getString(keys_.start)).value_or(DateTime{}));
    } else if (!isAvailable()) {
        refill();  // Used up with no window: nothing else would ever refill it.
    }
}

void VideoAllowance::adoptWindow() {
    // What is left is clamped to 0, so a 60-minute window that began 70 minutes ago counts as over
    // and leads to a refill.
    beginWindow(startTime);
    if (differenceTime <= 0 || !isWindowRunning()) return refill();
    prefs().setString(keys_.start, startTime.text());
    prefs().setInt(keys_.show, adCounter > 0 ? 1 : 0);
    storeCounter(adCounter);
}

void VideoAllowance::refill() {
    differenceTime = 0;
    prefs().setInt(keys_.timer, 0);
    prefs().setInt(keys_.show, 1);
    storeCounter(serverAdCounter);
}

void VideoAllowance::beginWindow(DateTime start) {
    startTime = start;
    endTime = start.plusMinutes(adHoursInMinute);
    isEndTimeSet = true;
    differenceTime = std::max(0.0, static_cast<double>(endTime.millis - serverCorrectedNow().millis));
}

void VideoAllowance::storeCounter(int videosLeft) {
    adCounter = std::max(videosLeft, 0);
    prefs().setInt(keys_.count, adCounter);
}

}  // namespace tallowby
