#pragma once

#include <string_view>

#include "platform/clock.h"

namespace tallowby {

/// So many rewarded videos of one kind in a window of so many minutes. The window opens with the
/// first video, runs on server-corrected time and is kept in the preferences.
class VideoAllowance {
public:
    struct Keys {
        std::string_view show;
        std::string_view count;
        std::string_view timer;
        std::string_view start;
    };

    explicit VideoAllowance(const Keys& keys);

    bool isAvailable() const;
    bool isWindowRunning() const;

    void countVideo();
    void ResetTimeForVideoAds();
    /// Follows the window. True when it has just ended and the allowance is full again.
    bool tick();
    /// Takes up the stored state, once the server's two numbers are in.
    void restore();
    /// Takes up another device's window, after `startTime` and `adCounter` were set from it.
    void adoptWindow();
    void refill();

    /// From the server's configuration: the videos in a window, and the window's minutes.
    int serverAdCounter = 3;
    int adHoursInMinute = 60;

    /// Videos left.
    int adCounter = 0;
    DateTime startTime;
    /// Milliseconds left in the window; 0 when none runs.
    double differenceTime = 0;

private:
    void beginWindow(DateTime start);
    void storeCounter(int videosLeft);

    Keys keys_;
    DateTime endTime;
    bool isEndTimeSet = false;
};

}  // namespace tallowby
