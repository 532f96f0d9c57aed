/*
 * Gives each test a platform on a temporary folder and a manual clock, with log lines and opened
 * addresses recorded instead of going to the desktop.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/manual_clock.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace tallowby {

class PlatformTest : public testing::Test {
protected:
    PlatformTest() { reopen(); }

    // Stands for a restart: the old platform is closed before the new one opens the same folder,
    // while disk, clock and recorded lines carry over.
    void reopen() {
        platform.reset();
        platform.emplace(
            clock, PlatformOptions{
                       .dataDir = disk.path(),
                       .settings = Settings::packaged(Assets::packaged()),
                       .logSink = [this](LogLevel, std::string_view line) { logged.emplace_back(line); },
                       .desktop = {.openUrl =
                                       [this](std::string_view url) {
                                           opened.emplace_back(url);
                                           return true;
                                       }},
                   });
    }

    TempFolder disk;
    ManualClock clock;
    std::vector<std::string> logged;
    std::vector<std::string> opened;
    // Declared last and so destroyed first, while the folder, clock and lists it uses still exist.
    std::optional<Platform> platform;
};

}  // namespace tallowby
