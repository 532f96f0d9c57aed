#include "frame/countdown.h"

#include "engine/frame_time.h"

namespace tallowby {

Task countdown(int from, std::function<void(int)> onTick, int last, std::function<bool()> isHeld) {
    // Ticks are timed from the start, so that a slow frame rate does not stretch the count.
    double due = frameTime().game;
    for (int count = from; count > last;) {
        if (!isHeld || !isHeld()) onTick(--count);
        due += 1;
        co_await seconds(due - frameTime().game);
    }
}

}  // namespace tallowby
