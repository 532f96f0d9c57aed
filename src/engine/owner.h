#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/easing.h"
#include "engine/event.h"
#include "engine/job.h"
#include "engine/task.h"

namespace tallowby {

enum class Loop { Once, Restart, Yoyo };

struct Tween {
    double seconds = 0.3;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    Loop loop = Loop::Once;
    bool unscaled = false;
    /// A literal. Starting a tween stops the owner's earlier one of the same id.
    std::string_view id{};
};

/// Whatever an owner starts (delayed calls, tasks, tweens, subscriptions) ends when it does.
/// Hiding an owner stops none of them.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    JobHandle after(double seconds, Callback call);
    JobHandle afterReal(double seconds, Callback call);
    JobHandle every(double first, double period, Callback call);
    /// Runs the task's first step at once.
    JobHandle start(Task task);
    /// Calls `apply` each frame with the eased progress, ending on exactly 1.
    JobHandle tween(const Tween& tween, std::function<void(float)> apply, Callback done = {});
    void stopTween(std::string_view id);
    void cancelJobs();

    template <class... Args, class Handler>
    void listen(Event<Args...>& event, Handler handler) {
        event.add(lifetime(), std::move(handler));
    }

    /// Wraps a callback handed to something longer-lived: it does nothing once this owner has ended.
    template <class Call>
    auto whileAlive(Call call) const {
        return [alive = lifetime(), call](auto&&... args) {
            if (!alive.expired()) call(args...);
        };
    }

    Lifetime lifetime() const { return token_; }

protected:
    void endLifetime();

private:
    JobHandle adopt(const std::shared_ptr<Job>& job);

    std::shared_ptr<const void> token_ = std::make_shared<char>();
    std::vector<std::weak_ptr<Job>> jobs_;
};

/// A checked handle, for holding an owner across frames. Reads as null once it is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace tallowby
