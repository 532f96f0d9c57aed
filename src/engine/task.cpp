/*
 * Suspends a coroutine on a stored condition and resumes it from advance() once that holds.
 */
#include "engine/task.h"

#include "engine/frame_time.h"

namespace tallowby {

std::suspend_always Task::promise_type::await_transform(Delay delay) {
    const FrameTime& time = frameTime();
    const double due = time.now(delay.unscaled) + delay.seconds;
    waitFor([&time, due, unscaled = delay.unscaled] { return time.reached(due, unscaled); });
    return {};
}

void Task::promise_type::waitFor(std::function<bool()> ready) {
    ready_ = std::move(ready);
    waitingSinceFrame_ = frameTime().frame;
}

bool Task::advance() {
    if (!handle_ || handle_.done()) return true;
    promise_type& promise = handle_.promise();
    // The frame is compared first, so even a condition that is already true waits for the next
    // frame.
    if (promise.ready_ && (promise.waitingSinceFrame_ == frameTime().frame || !promise.ready_()))
        return false;
    // Cleared before resuming, because the next co_await stores its own condition during resume().
    promise.ready_ = nullptr;
    handle_.resume();
    if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
    return handle_.done();
}

}  // namespace tallowby
