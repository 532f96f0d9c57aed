#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace tallowby {

/// A result that arrives on the frame loop later. A task waits for it by name:
///
///     auto fetch = platform().http().send(request);
///     const WebReply reply = co_await fetch;
///
/// Dropping it tells the producer that nobody is waiting, which cancels the work.
template <class T>
class Pending {
public:
    /// The producer's end.
    class Resolver {
    public:
        bool abandoned() const { return slot_.expired(); }
        void resolve(T value) const {
            if (const auto slot = slot_.lock()) *slot = std::move(value);
        }

    private:
        friend class Pending;
        std::weak_ptr<std::optional<T>> slot_;
    };

    Resolver resolver() const {
        Resolver end;
        end.slot_ = slot_;
        return end;
    }

    bool ready() const { return slot_->has_value(); }
    const T& value() const { return slot_->value(); }

private:
    std::shared_ptr<std::optional<T>> slot_ = std::make_shared<std::optional<T>>();
};

}  // namespace tallowby
