/*
 * Fills in a feedback mail and passes it to the scene's share handler; SetData has to come before
 * OnClickShare, or the mail has no text and no target app.
 */
#include "services/sharing/sample_share.h"

#include "engine/app.h"
#include "frame/settings/device_report.h"
#include "services/sharing/share_handler.h"

namespace tallowby {

SampleShare::SampleShare() : email{settings().text("support.email")} {}

void SampleShare::SetData() {
    appPackageId = kMailAppPackageId;
    sub = feedbackSubject();
    message = "Feedback:\n \n " + deviceReport();
}

void SampleShare::OnClickShare() const {
    ShareHandler::ofScene().ShareScreenshotEmail(sub, message, email, appPackageId);
}

}  // namespace tallowby
