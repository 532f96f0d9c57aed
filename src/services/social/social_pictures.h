#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/draw/picture.h"
#include "engine/task.h"
#include "platform/outside/social_network.h"

namespace tallowby {

/// The id may come from a peer: nothing in it can change the rest of the address.
std::string pictureAddress(std::string_view userId);
/// Holds the token, so it is never to be logged.
std::string ownPictureAddress(const AccessToken& token);

/// Calls back with an empty picture when the download failed or is no picture of a sensible size.
Task downloadPicture(std::string address, std::function<void(const Picture&)> done);

/// A failure is logged, and nothing more: the file is only a cache.
void saveImage(const std::string& path, std::string_view imageBytes);
/// Empty when the file is missing or cannot be read.
std::string loadImage(const std::string& path);

}  // namespace tallowby
