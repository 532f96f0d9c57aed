#include "services/sharing/share_handler.h"

#include <system_error>

#include "engine/app.h"
#include "engine/draw/offscreen.h"
#include "platform/files.h"
#include "services/outside_services.h"

namespace tallowby {
namespace {

constexpr std::string_view kScreenshotFile = "Mervash.png";

ShareSheet& sheet() {
    return OutsideServices::instance().shareSheet();
}

}  // namespace

void ShareHandler::SendEmail(std::string subject, std::string message, std::string recipient,
                             std::string targetApp) {
    sheet().mail({recipient}, {.subject = subject, .text = message, .targetApp = targetApp});
}

void ShareHandler::ShareText(std::string message, std::string targetApp) {
    sheet().share({.text = message, .targetApp = targetApp});
}

}  // namespace tallowby
