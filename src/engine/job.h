#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/frame_time.h"

namespace tallowby {

/// Something the scheduler advances once a frame: a delayed call, a task or a tween.
class Job {
public:
    virtual ~Job() = default;

    bool active() const { return active_; }
    void cancel();
    /// Advances the job. An error ends it, unless it is a repeated call.
    void run(const FrameTime& time);
    virtual std::string_view id() const { return {}; }

protected:
    virtual void advance(const FrameTime& time) = 0;
    virtual bool survivesErrors() const { return false; }
    /// Lets go of what the job holds. Never called while it is running.
    virtual void release() {}

private:
    bool active_ = true;
    bool running_ = false;
};

/// Names a job, to cancel it. Dropping or overwriting a handle leaves the job running.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool active() const;
    void cancel() const;
    /// Cancels the job named so far and names `next` instead.
    void replace(JobHandle next);

private:
    std::weak_ptr<Job> job_;
};

/// Runs jobs in the order they were made.
class Scheduler {
public:
    void add(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }
    void run(const FrameTime& time);

private:
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace tallowby
