#pragma once

#include <string>
#include <vector>

namespace tallowby {

/// What is handed to another app. Any field may be empty.
struct Parcel {
    std::string subject{};
    std::string text{};
    std::string filePath{};
    /// Empty lets the player choose.
    std::string targetApp{};
};

/// The system's sharing and mail. It reports nothing back.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const Parcel& parcel) = 0;
    virtual void mail(const std::vector<std::string>& recipients, const Parcel& parcel) = 0;
};

}  // namespace tallowby
