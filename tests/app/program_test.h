#pragma once

#include <gmock/gmock.h>

#include "support/child_process.h"

namespace tallowby {

/// Starts the real programs in a home of their own, with no display and no sound card.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        files.write("free-port.json", R"({"server": "127.0.0.1:0"})");
        // SDL never shuts the desktop bus's library down, which the sanitizer would call a leak.
        files.write("foreign-leaks", "leak:libdbus-1\n");
    }

    ChildProcess start(const std::string& program, std::vector<std::string> flags,
                       const std::vector<std::string>& changes = {}) const {
        flags.insert(flags.begin(), ChildProcess::built(program));
        std::vector<std::string> environment = {"XDG_DATA_HOME=" + home.path(), "DISPLAY", "WAYLAND_DISPLAY",
                                                "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none"};
        environment.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions=" +
                              files.pathOf("foreign-leaks"));
        environment.insert(environment.end(), changes.begin(), changes.end());
        return ChildProcess(flags, environment);
    }

    /// These flags, and those that keep the game's own server off the usual port.
    std::vector<std::string> onFreePort(std::vector<std::string> flags = {}) const {
        flags.insert(flags.end(), {"--settings", files.pathOf("free-port.json")});
        return flags;
    }

    TempFolder home;
    TempFolder files;
};

}  // namespace tallowby
