#include "services/social/social_pictures.h"

#include <system_error>

#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr std::string_view kCacheFile = "Images";
constexpr double kTimeoutSeconds = 15;

}  // namespace

std::string pictureAddress(std::string_view userId) {
    // Dots are escaped too, or ".." would climb out of the base address.
    const std::string segment = replaceAll(percentEncode(userId), ".", "%2E");
    return settings().text("addresses.socialGraph") + segment + "/picture?type=large";
}

std::string ownPictureAddress(const AccessToken& token) {
    return pictureAddress(token.userId) + "&access_token=" + percentEncode(token.secret);
}

Task downloadPicture(std::string address, std::function<void(const Picture&)> done) {
    auto download = platform().http().send({.url = address, .timeoutSeconds = kTimeoutSeconds});
    const WebReply& reply = co_await download;
    done(reply.ok() ? Picture::decode(reply.body) : Picture());
}

void saveImage(const Picture& picture) {
    DataFolder& folder = platform().dataFolder();
    folder.write(kCacheFile, picture.source().encoded);
    logDebug("Saved Data to: {}", folder.pathOf(kCacheFile));
}

Picture loadImage() {
    const DataFolder& folder = platform().dataFolder();
    try {
        if (const auto bytes = folder.read(kCacheFile)) {
            logDebug("Loaded Data from: {}", folder.pathOf(kCacheFile));
            return Picture::decode(*bytes);
        }
        logDebug("File does not exist");
    } catch (const std::system_error& error) {
        logError("Failed To Load Data from: {}\nError: {}", folder.pathOf(kCacheFile), error.what());
    }
    return {};
}

}  // namespace tallowby
