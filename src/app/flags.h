#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace tallowby {

/// What the command line asks of a game, in a window or under the driver.
struct GameFlags {
    std::string dataDir;
    /// The packaged ones with --settings and then --server applied.
    Settings settings;
    bool serverGiven = false;
    bool dev = false;
};

/// A flag of one program only.
struct ExtraFlag {
    std::string name;
    std::string valueName;
    std::string help;
    std::optional<std::string>& value;
};

struct Program {
    std::string name;
    std::string description;
    std::vector<ExtraFlag> extraFlags{};
};

/// Nothing when --help or --version has been answered. Throws, with a line fit to show the player,
/// on a bad flag or settings file. Changes nothing on disk.
std::optional<GameFlags> parseFlags(const Program& program, int argc, const char* const* argv);

}  // namespace tallowby
