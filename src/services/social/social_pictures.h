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

/// The cache of the player's own picture. Loading gives an empty picture when it is missing or damaged.
void saveImage(const Picture& picture);
Picture loadImage();

}  // namespace tallowby
