#pragma once

#include <memory>

namespace tallowby {

/// Keeps a quit asked for meanwhile from going ahead, so that what must not be cut short can
/// finish: the app goes on with its frames, unseen, until the hold lets go. It lets go when it is
/// released or destroyed, or when its time is up. Made by App::holdQuit.
class QuitHold {
public:
    QuitHold() = default;
    QuitHold(QuitHold&&) = default;
    QuitHold& operator=(QuitHold&&) = default;

    void release() { until_.reset(); }

private:
    friend class App;
    explicit QuitHold(std::shared_ptr<const double> until) : until_(std::move(until)) {}

    /// The moment of the app's real time at which it lets go anyway.
    std::shared_ptr<const double> until_;
};

}  // namespace tallowby
