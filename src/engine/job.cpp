/*
 * Runs jobs once a frame and lets them be cancelled at any moment, even from inside their own
 * step.
 */
#include "engine/job.h"

#include "engine/app.h"

namespace tallowby {

void Job::cancel() {
    if (!active_) return;
    active_ = false;
    // A running job still uses what it holds, so run() releases it after the step returns.
    if (!running_) release();
}

void Job::run(const FrameTime& time) {
    if (!active_ || running_) return;
    running_ = true;
    const bool sound = app().attempt([&] { advance(time); });
    running_ = false;
    if (!sound && !survivesErrors()) active_ = false;
    if (!active_) release();
}

bool JobHandle::active() const {
    const auto job = job_.lock();
    return job && job->active();
}

void JobHandle::cancel() const {
    if (const auto job = job_.lock()) job->cancel();
}

void JobHandle::replace(JobHandle next) {
    cancel();
    *this = std::move(next);
}

void Scheduler::run(const FrameTime& time) {
    // Jobs made during the pass wait for the next frame.
    const std::size_t count = jobs_.size();
    // By index, since a job may add others and move the vector's storage. Cancelled jobs stay in
    // place until the pass ends, and Job::run skips them.
    for (std::size_t i = 0; i < count; ++i) jobs_[i]->run(time);
    std::erase_if(jobs_, [](const auto& job) { return !job->active(); });
}

}  // namespace tallowby
