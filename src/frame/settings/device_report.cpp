/*
 * Builds the text shared by the mails from the device's facts and the app's settings, read anew at
 * each call.
 */
#include "frame/settings/device_report.h"

#include "engine/app.h"

namespace tallowby {

std::string feedbackSubject() {
    return fmt::format("Ingame Feedback:- DID: {0}", platform().device().facts().uniqueId);
}

std::string deviceReport() {
    const DeviceFacts& device = platform().device().facts();
    // The GPU line holds the graphics memory, not a model name; both memory figures are in
    // megabytes.
    return fmt::format(
        "\nGame Version: {0}\n OS:{1}\n Device Model: {2}\n SystemMemory: {3} \n GPU: {4} \n Device ID: {5}",
        settings().text("appVersion"), device.operatingSystem, device.model, device.systemMemoryMegabytes,
        device.graphicsMemoryMegabytes, device.uniqueId);
}

}  // namespace tallowby
