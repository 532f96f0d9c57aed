#pragma once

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

/// The machine around the game.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    /// Hands a web or mail address to the desktop. Nothing passes through a shell.
    virtual void openUrl(std::string_view url) = 0;
};

}  // namespace tallowby
