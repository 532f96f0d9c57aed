#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tallowby {

struct DeviceFacts {
    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
};

/// What the desktop made of an address. The program that opens it tells once it has finished, on a
/// thread of its own, so the game reads it from frame to frame.
class AddressOpening {
public:
    enum class Outcome : unsigned char { Pending, Opened, Failed };

    Outcome outcome() const { return outcome_.load(std::memory_order_acquire); }
    void settle(bool opened) {
        outcome_.store(opened ? Outcome::Opened : Outcome::Failed, std::memory_order_release);
        outcome_.notify_all();
    }
    /// For a caller that may block, which the game never is.
    void wait() const { outcome_.wait(Outcome::Pending, std::memory_order_acquire); }

private:
    std::atomic<Outcome> outcome_{Outcome::Pending};
};

/// How a device reaches the desktop. Runs without one put their own in.
struct DesktopHooks {
    /// By default xdg-open. True when the address opened.
    std::function<bool(std::string_view url)> openUrl{};
    /// By default nothing: the clipboard comes with the window.
    std::function<void(std::string_view text)> copyToClipboard{};
    /// By default notify-send.
    std::function<void(std::string_view title, std::string_view text)> notify{};
};

/// The machine around the game.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    /// Hands a web or mail address to the desktop. Nothing passes through a shell.
    virtual std::shared_ptr<const AddressOpening> openUrl(std::string_view url) = 0;
    virtual void copyToClipboard(std::string_view text) = 0;
    /// Through the desktop's notification service, where there is one.
    virtual void notify(std::string_view title, std::string_view text) = 0;
};

}  // namespace tallowby
