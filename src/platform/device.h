#pragma once

#include <functional>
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

/// How a device reaches the desktop. Runs without one put their own in.
struct DesktopHooks {
    /// By default xdg-open.
    std::function<void(std::string_view url)> openUrl{};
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
    virtual void openUrl(std::string_view url) = 0;
    virtual void copyToClipboard(std::string_view text) = 0;
    /// Through the desktop's notification service, where there is one.
    virtual void notify(std::string_view title, std::string_view text) = 0;
};

}  // namespace tallowby
