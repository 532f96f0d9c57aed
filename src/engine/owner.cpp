/*
 * Turns delayed calls, tasks and tweens into jobs that end with the owner that began them. Every
 * way of starting work wraps it in a Job and passes it to adopt(), which lists it weakly and gives
 * it to the app's scheduler. From then on advance() moves the job along until it cancels itself or
 * the owner cancels it. Once endLifetime() has dropped the token, adopt() turns new jobs away.
 */
#include "engine/owner.h"

#include <cmath>

#include "engine/app.h"

namespace tallowby {
namespace {

class DelayedCall final : public Job {
public:
    DelayedCall(Delay first, double period, Callback call)
        : due_(frameTime().now(first.unscaled) + first.seconds),
          period_(period),
          unscaled_(first.unscaled),
          call_(std::move(call)) {}

private:
    void advance(const FrameTime& time) override {
        if (!time.reached(due_, unscaled_)) return;
        // Counting from the due time keeps a cadence from drifting with the frame rate.
        due_ += period_;
        // Cancelling comes before the call, so a one-shot whose callback throws has still ended.
        // One advance() makes at most one call, so after a long frame a repeating job catches up
        // over the next few.
        if (period_ <= 0) cancel();
        call_();
    }
    bool survivesErrors() const override { return true; }
    void release() override { call_ = nullptr; }

    double due_;
    double period_;
    bool unscaled_;
    Callback call_;
};

class RunningTask final : public Job {
public:
    explicit RunningTask(Task task) : task_(std::move(task)) {}

private:
    void advance(const FrameTime&) override {
        if (task_.advance()) cancel();
    }
    void release() override { task_ = {}; }

    Task task_;
};

class RunningTween final : public Job {
public:
    RunningTween(const Tween& tween, std::function<void(float)> apply, Callback done)
        : tween_(tween),
          begin_(frameTime().now(tween.unscaled) + tween.delay),
          apply_(std::move(apply)),
          done_(std::move(done)) {}

    std::string_view id() const override { return tween_.id; }

private:
    void advance(const FrameTime& time) override {
        if (!time.reached(begin_, tween_.unscaled)) return;
        const bool over = tween_.loop == Loop::Once && time.reached(begin_ + tween_.seconds, tween_.unscaled);
        // A length of 0 must not reach progress(), which divides by it; such a tween goes straight
        // to its end, even a looping one.
        if (!over && tween_.seconds > 0) return apply_(eased(tween_.ease, progress(time)));
        cancel();
        apply_(1);
        if (done_) done_();
    }

    float progress(const FrameTime& time) const {
        // With seconds = 2, at 2.5 s after the start, laps is 1.25: Restart gives 0.25, and Yoyo
        // gives 1 - |1.25 - 1| = 0.75, on its way back.
        const double laps = std::max(0.0, time.now(tween_.unscaled) - begin_) / tween_.seconds;
        if (tween_.loop == Loop::Yoyo) return static_cast<float>(1 - std::abs(std::fmod(laps, 2) - 1));
        return static_cast<float>(std::fmod(laps, 1));
    }

    Tween tween_;
    double begin_;
    std::function<void(float)> apply_;
    Callback done_;
};

}  // namespace

Owner::~Owner() {
    cancelJobs();
}

JobHandle Owner::after(double delay, Callback call) {
    return every(delay, 0, std::move(call));
}

JobHandle Owner::afterReal(double delay, Callback call) {
    return adopt(std::make_shared<DelayedCall>(realSeconds(delay), 0, std::move(call)));
}

JobHandle Owner::every(double first, double period, Callback call) {
    return adopt(std::make_shared<DelayedCall>(seconds(first), period, std::move(call)));
}

JobHandle Owner::start(Task task) {
    const auto job = std::make_shared<RunningTask>(std::move(task));
    // Listed before its first step, so that a step which ends the owner cancels this job too.
    JobHandle handle = adopt(job);
    job->run(frameTime());
    return handle;
}

JobHandle Owner::tween(const Tween& tween, std::function<void(float)> apply, Callback done) {
    // Stopping must come first, or the new tween would stop itself.
    if (!tween.id.empty()) stopTween(tween.id);
    return adopt(std::make_shared<RunningTween>(tween, std::move(apply), std::move(done)));
}

void Owner::stopTween(std::string_view id) {
    for (const auto& weak : jobs_) {
        if (const auto job = weak.lock(); job && job->id() == id) job->cancel();
    }
}

void Owner::cancelJobs() {
    // The list is emptied first, so a job added while these are cancelled does not disturb the
    // loop.
    for (const auto& job : std::exchange(jobs_, {})) JobHandle(job).cancel();
}

void Owner::endLifetime() {
    // With the token gone first, nothing that cancelling sets off can start a new job here.
    token_.reset();
    cancelJobs();
}

JobHandle Owner::adopt(const std::shared_ptr<Job>& job) {
    if (!token_) {
        job->cancel();
        return {};
    }
    std::erase_if(jobs_, [](const auto& weak) { return weak.expired(); });
    jobs_.push_back(job);
    app().scheduler().add(job);
    return JobHandle(job);
}

}  // namespace tallowby
