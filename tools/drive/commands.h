#pragma once

#include <string>
#include <string_view>

namespace tallowby {

class HeadlessGame;

/// Carries out one line of the driver's protocol and gives its one-line JSON answer. Never throws.
std::string answerCommand(HeadlessGame& game, std::string_view line);

}  // namespace tallowby
