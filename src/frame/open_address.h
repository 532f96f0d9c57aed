#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/task.h"

namespace tallowby {

/// What the player is told of an address handed to the desktop.
struct AddressWords {
    /// Once it is on its way. Empty where the program that opens it speaks for itself.
    std::string opening;
    /// When nothing on the desktop could open it.
    std::string failed;
};

namespace address_words {
inline constexpr std::string_view kNoBrowser = "No web browser could open the page";
}  // namespace address_words

/// Hands the address to the desktop, and then tells the player through `say` what came of it. Run it
/// with Owner::start.
Task openAddress(std::string url, AddressWords words, std::function<void(std::string_view)> say);

/// The same, with the scene's toast, for a web page.
Task openWebPage(std::string url);

}  // namespace tallowby
