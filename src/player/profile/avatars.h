#pragma once

#include <string>

#include "engine/draw/picture.h"

namespace tallowby {

inline constexpr int kAvatarCount = 12;
/// The avatar value of a player who shows his social-network picture.
inline constexpr int kSocialAvatar = -1;

/// A default avatar. Any index is safe: one outside the list gives the first.
inline Picture playerDefaultImage(int index) {
    return Picture::art("avatars/" + std::to_string(index >= 0 && index < kAvatarCount ? index : 0));
}

}  // namespace tallowby
