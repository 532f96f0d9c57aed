#pragma once

#include "frame/toast.h"
#include "platform/outside/share_sheet.h"

namespace tallowby {

/// Shares through the clipboard, and mails through a mailto: address. It knows no target apps.
class DesktopShareSheet final : public Behaviour, public ShareSheet {
public:
    explicit DesktopShareSheet(Node& node) : Behaviour(node), notice_(node) {}

    void share(const Parcel& parcel) override;
    void mail(const std::vector<std::string>& recipients, const Parcel& parcel) override;

private:
    void say(std::string message);

    ToastView notice_;
    JobHandle hiding_;
    JobHandle mailing_;
};

}  // namespace tallowby
