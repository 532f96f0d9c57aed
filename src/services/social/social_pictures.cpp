/*
 * Builds the addresses of social pictures, downloads the pictures and keeps their bytes in a file.
 * A bad reply becomes an empty picture, and a system error from the file is caught and logged
 * here, so callers check for empty results.
 */
#include "services/social/social_pictures.h"

#include <system_error>

#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr double kTimeoutSeconds = 15;

}  // namespace

std::string pictureAddress(std::string_view userId) {
    // Dots are escaped too, or ".." would climb out of the base address.
    const std::string segment = replaceAll(percentEncode(userId), ".", "%2E");
    // The dots are replaced after the encoding. The other way round, the percent sign of %2E would
    // be encoded again, and "a.b" would become a%252Eb instead of a%2Eb.
    return settings().text("addresses.socialGraph") + segment + "/picture?type=large";
}

std::string ownPictureAddress(const AccessToken& token) {
    // Joined with "&" because pictureAddress has already opened the query.
    return pictureAddress(token.userId) + "&access_token=" + percentEncode(token.secret);
}

// Both parameters are taken by value: the coroutine goes on after the caller's own strings may be
// gone.
Task downloadPicture(std::string address, std::function<void(const Picture&)> done) {
    auto download = platform().http().send({.url = address, .timeoutSeconds = kTimeoutSeconds});
    const WebReply& reply = co_await download;
    done(reply.ok() ? Picture::decode(reply.body) : Picture());
}

void saveImage(const std::string& path, std::string_view imageBytes) try {
    writeFile(path, imageBytes);
    logDebug("Saved Data to: {}", path);
} catch (const std::system_error& error) {
    logError("Failed To Save Data to: {}\nError: {}", path, error.what());
}

std::string loadImage(const std::string& path) try {
    const std::optional<std::string> bytes = readFile(path);
    bytes ? logDebug("Loaded Data from: {}", path) : logDebug("File does not exist");
    return bytes.value_or("");
} catch (const std::system_error& error) {
    logError("Failed To Load Data from: {}\nError: {}", path, error.what());
    return {};
}

}  // namespace tallowby
