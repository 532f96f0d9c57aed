#pragma once

#include <functional>

#include "platform/device.h"

namespace tallowby {

class DataFolder;

class DesktopDevice final : public Device {
public:
    using UrlOpener = std::function<void(std::string_view)>;

    /// The id is made once for each data folder, so two players on one desktop are two devices.
    /// Without an opener, addresses go to xdg-open.
    DesktopDevice(DataFolder& folder, UrlOpener opener);

    const DeviceFacts& facts() const override { return facts_; }
    void openUrl(std::string_view url) override;

private:
    DeviceFacts facts_;
    UrlOpener opener_;
};

}  // namespace tallowby
