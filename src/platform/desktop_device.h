#pragma once

#include "platform/device.h"

namespace tallowby {

class DataFolder;

class DesktopDevice final : public Device {
public:
    /// The id is made once for each data folder, so two players on one desktop are two devices.
    DesktopDevice(DataFolder& folder, DesktopHooks hooks);

    const DeviceFacts& facts() const override { return facts_; }
    std::shared_ptr<const AddressOpening> openUrl(std::string_view url) override;
    void copyToClipboard(std::string_view text) override;
    void notify(std::string_view title, std::string_view text) override;

private:
    DeviceFacts facts_;
    DesktopHooks hooks_;
};

}  // namespace tallowby
