/*
 * Builds a GameFlags from the command line by binding each option to a variable, letting CLI11
 * fill them in, and then laying the given settings over the packaged ones. A run that only prints
 * help or the version yields an empty optional, so the caller tests the result before starting a
 * game.
 */
#include "app/flags.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/assets.h"
#include "platform/files.h"

namespace tallowby {

std::optional<GameFlags> parseFlags(const Program& program, int argc, const char* const* argv) {
    GameFlags flags{.dataDir = userDataPath("tallowby"), .settings = Settings::packaged(Assets::packaged())};
    std::optional<std::string> server;
    std::string settingsFile;
    bool version = false;

    CLI::App parser(program.description, program.name);
    parser
        .add_option("--data-dir", flags.dataDir,
                    "Where the player's data lives (default: the XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--server", server, "Point every outside address at this local server")
        ->type_name("HOST:PORT");
    parser.add_option("--settings", settingsFile, "JSON laid over the packaged settings")->type_name("FILE");
    parser.add_flag("--dev", flags.dev, "Show the debug buttons, tuning panels and test screens");
    for (const ExtraFlag& extra : program.extraFlags) {
        // Each extra value refers to an optional owned by the caller, so parsing writes straight
        // into it.
        parser.add_option(extra.name, extra.value, extra.help)->type_name(extra.valueName);
    }
    parser.add_flag("--version", version, "Print the version and exit");

    try {
        // CLI11 reports --help by throwing a kind of ParseError, so its catch has to stand ahead
        // of the general one.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    // The file goes on before the server, so --server wins over an address in the file.
    flags.settings.overlayFile(settingsFile);
    if (server) flags.settings.pointAt(*server);
    flags.serverGiven = server.has_value();
    if (!version) return flags;
    fmt::print("{} {}\n", program.name, flags.settings.text("appVersion"));
    return std::nullopt;
}

}  // namespace tallowby
