#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tallowby {

using Callback = std::function<void()>;

/// Expires when its owner ends.
using Lifetime = std::weak_ptr<const void>;

/// A signal. Subscribe through Owner::listen: the subscription ends with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(Lifetime lifetime, Handler handler) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->lifetime.expired(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{std::move(lifetime), std::move(handler)}));
    }

    void raise(Args... args) const {
        // A copy, because a handler may subscribe.
        for (const auto& listener : std::vector(listeners_)) {
            if (!listener->lifetime.expired()) listener->handler(args...);
        }
    }

private:
    struct Listener {
        Lifetime lifetime;
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace tallowby
