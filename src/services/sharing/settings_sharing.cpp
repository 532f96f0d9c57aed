/*
 * Passes the settings panels' requests on to the sharing code. The share handler is looked up when
 * a request arrives, because it belongs to a scene while these listeners serve them all.
 */
#include "services/sharing/settings_sharing.h"

#include "frame/settings/settings_requests.h"
#include "services/sharing/sample_share.h"
#include "services/sharing/share_handler.h"

namespace tallowby {

SettingsSharing::SettingsSharing(Node& node) : Behaviour(node) {
    SettingsRequests& requests = settingsRequests();
    listen(requests.SendEmail, [](const auto&... fields) { ShareHandler::ofScene().SendEmail(fields...); });
    listen(requests.ShareText, [](const auto&... fields) { ShareHandler::ofScene().ShareText(fields...); });
    listen(requests.OnClickShare, [] {
        // Built anew for each press, so the device report is gathered then.
        SampleShare feedback;
        feedback.SetData();
        feedback.OnClickShare();
    });
}

}  // namespace tallowby
