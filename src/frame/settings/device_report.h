#pragma once

#include <string>

/// What the support mail and the feedback mail have in common.
namespace tallowby {

inline constexpr const char* kMailAppPackageId = "com.google.android.gm";

std::string feedbackSubject();
/// The app's version and the device's details, each on a new line.
std::string deviceReport();

}  // namespace tallowby
