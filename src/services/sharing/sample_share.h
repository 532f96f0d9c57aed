#pragma once

#include <string>
#include <vector>

namespace tallowby {

/// The feedback mail: the device's details, with a screenshot attached.
class SampleShare {
public:
    SampleShare();

    void SetData();
    void OnClickShare() const;

private:
    std::vector<std::string> email;
    std::string sub = "Ingame Report";
    std::string message;
    std::string appPackageId;
};

}  // namespace tallowby
