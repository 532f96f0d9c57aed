/*
 * Turns texts, pictures and screenshots into calls on the device's share sheet or mail. Text goes
 * straight through, while a picture or a screenshot needs a file first, and without one neither
 * the sheet nor the mail is opened. Screenshots run as a task that captures, writes and then calls
 * back with the path. The file names are fixed, so there is one file for shared pictures and one
 * for screenshots.
 */
#include "services/sharing/share_handler.h"

#include <system_error>

#include "engine/app.h"
#include "engine/draw/offscreen.h"
#include "platform/files.h"
#include "services/outside_services.h"

namespace tallowby {
namespace {

constexpr std::string_view kScreenshotFile = "Mervash.png";
constexpr std::string_view kSharedPictureFile = "SharedPicture.png";

ShareSheet& sheet() {
    return OutsideServices::instance().shareSheet();
}

/// Gives the file's path, or nothing on a failure. Another app is about to read the file, so it
/// cannot wait for the end of the frame as saved data does.
std::optional<std::string> writeNow(std::string_view name, std::string_view content) try {
    const std::string path = platform().dataFolder().pathOf(name);
    writeFile(path, content);
    return path;
} catch (const std::system_error& error) {
    logError("Nothing to share: {}", error.what());
    return std::nullopt;
}

std::optional<std::string> fileOf(const Picture& picture) {
    if (!picture) return std::nullopt;
    const std::string& downloaded = picture.source().encoded;
    // A picture without downloaded bytes is shared from the game's assets: one named "bat" gives
    // art/bat.svg. A downloaded one is written out in the encoding it arrived in.
    if (downloaded.empty()) return platform().assets().pathOf("art/" + picture.name() + ".svg");
    return writeNow(kSharedPictureFile, downloaded);
}

}  // namespace

ShareHandler& ShareHandler::ofScene() {
    return find() ? *find() : app().scenes().scene().attach<ShareHandler>();
}

void ShareHandler::SendEmail(std::string subject, std::string message, std::string recipient,
                             std::string targetApp) {
    sheet().mail({recipient}, {.subject = subject, .text = message, .targetApp = targetApp});
}

void ShareHandler::ShareText(std::string message, std::string targetApp) {
    sheet().share({.text = message, .targetApp = targetApp});
}

void ShareHandler::ShareTextureWithText(const Picture& picture, std::string text, std::string targetApp) {
    if (const auto path = fileOf(picture))
        sheet().share({.text = text, .filePath = *path, .targetApp = targetApp});
}

void ShareHandler::ShareTexture(const Picture& picture, std::string targetApp) {
    ShareTextureWithText(picture, {}, std::move(targetApp));
}

void ShareHandler::ShareScreenshot(std::string subject, std::string message, std::string targetApp) {
    // The empty braces stand for no callback, which the longer overload tests for before it calls.
    ShareScreenshot(std::move(subject), std::move(message), {}, std::move(targetApp));
}

void ShareHandler::ShareScreenshot(std::string subject, std::string message, Callback done,
                                   std::string targetApp) {
    // The lambda copies its arguments, because it runs after this method has returned. `done`
    // follows the call to the sheet, and is left out when the file could not be written.
    start(SaveScreenshotToSDCard([=](const std::string& path) {
        sheet().share({subject, message, path, targetApp});
        if (done) done();
    }));
}

void ShareHandler::ShareScreenshotEmail(std::string subject, std::string message,
                                        std::vector<std::string> recipients, std::string targetApp) {
    start(SaveScreenshotToSDCard([=](const std::string& path) {
        sheet().mail(recipients, {subject, message, path, targetApp});
    }));
}

Task ShareHandler::SaveScreenshotToSDCard(std::function<void(const std::string&)> done) {
    // Puts the capture and the callback after the call that started the task.
    co_await nextFrame();
    // A failed write empties img_path, so the path of an earlier screenshot is not passed on in
    // its place.
    img_path = writeNow(kScreenshotFile, captureScreen(app())).value_or("");
    if (!img_path.empty()) done(img_path);
}

}  // namespace tallowby
