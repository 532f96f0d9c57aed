/*
 * Works on decoded code points, so the length limit counts characters rather than bytes.
 */
#include "player/profile/player_name.h"

#include <algorithm>

#include "platform/player_name.h"
#include "platform/text.h"

namespace tallowby {

std::string playerNameFrom(std::string_view typed) {
    std::u32string name = decodeUtf8(typed);
    std::erase_if(name, isControlCharacter);
    name = decodeUtf8(trim(encodeUtf8(name)));
    if (name.size() > kMaxPlayerNameLength) {
        // The cut can leave a blank at the new end, hence the second trim.
        name = decodeUtf8(trim(encodeUtf8(std::u32string_view(name).substr(0, kMaxPlayerNameLength))));
    }
    if (std::ranges::all_of(name, drawsNothing)) return {};
    return encodeUtf8(name);
}

}  // namespace tallowby
