#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/pending.h"

namespace tallowby {

struct Delay {
    double seconds = 0;
    bool unscaled = false;
};

template <class Condition>
struct Until {
    Condition condition;
};

/// What a task can wait for. Each wait lasts at least until the next frame.
constexpr Delay seconds(double amount) {
    return {amount, false};
}
constexpr Delay realSeconds(double amount) {
    return {amount, true};
}
constexpr Delay nextFrame() {
    return {0, true};
}

template <class Condition>
constexpr Until<Condition> until(Condition condition) {
    return {condition};
}

/// A flow that waits and resumes on the frame loop. Run it with Owner::start.
///
/// Take a task's arguments by value, and make it a named function: a lambda's captures die
/// before the task does. g++ 12 destroys a non-trivial temporary inside a co_await expression
/// twice, so a Pending or another Task can be awaited only by name.
class [[nodiscard]] Task {
public:
    class promise_type {
    public:
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error_ = std::current_exception(); }

        std::suspend_always await_transform(Delay delay);

        template <class Condition>
        requires std::is_trivially_destructible_v<Condition> std::suspend_always await_transform(
            Until<Condition> wait) {
            waitFor(wait.condition);
            return {};
        }

        template <class T>
        auto await_transform(Pending<T>& pending) {
            struct Awaiter : std::suspend_always {
                const Pending<T>* source;
                const T& await_resume() const { return source->value(); }
            };
            waitFor([&pending] { return pending.ready(); });
            return Awaiter{{}, &pending};
        }

        auto await_transform(Task& inner) {
            struct Awaiter : std::suspend_always {
                bool finished;
                bool await_ready() const { return finished; }
            };
            const bool finished = inner.advance();
            if (!finished) waitFor([&inner] { return inner.advance(); });
            return Awaiter{{}, finished};
        }

    private:
        friend class Task;
        void waitFor(std::function<bool()> ready);

        std::function<bool()> ready_;
        std::uint64_t waitingSinceFrame_ = 0;
        std::exception_ptr error_;
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    /// Resumes the task if its wait is over, passing on its errors. True once it has finished.
    bool advance();

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace tallowby
