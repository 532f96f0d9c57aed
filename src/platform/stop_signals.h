#pragma once

#include <signal.h>

namespace tallowby {

/// Holds SIGINT and SIGTERM back until they are asked for, so that the program can end in order.
/// Create it before any thread: each inherits the mask.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }

    bool arrived() const {
        const timespec noWait{};
        return sigtimedwait(&signals_, nullptr, &noWait) > 0;
    }

    void wait() const {
        int received = 0;
        sigwait(&signals_, &received);
    }

private:
    sigset_t signals_;
};

}  // namespace tallowby
