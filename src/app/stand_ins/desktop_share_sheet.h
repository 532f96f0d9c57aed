#pragma once

#include "platform/outside/share_sheet.h"

namespace tallowby {

/// Shares through the clipboard, and mails through a mailto: address. It knows no target apps.
class DesktopShareSheet final : public ShareSheet {
public:
    void share(const Parcel& parcel) override;
    void mail(const std::vector<std::string>& recipients, const Parcel& parcel) override;
};

}  // namespace tallowby
