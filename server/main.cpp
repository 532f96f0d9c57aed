/*
 * Runs the server as a command-line program. main() fills Flags from the arguments, and
 * serveUntilStopped() turns them into LocalServer options, prints the address and blocks until a
 * stop signal. A failure on the way arrives in main() as an exception and becomes one line on
 * stderr and exit code 1.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/endpoint.h"
#include "platform/stop_signals.h"
#include "platform/system_clock.h"
#include "server/local_server.h"

namespace {

using namespace tallowby;

struct Flags {
    std::string listen = "127.0.0.1:8000";
    std::string dataDir;
    std::string settingsFile;
};

Settings loadSettings(const std::string& file) {
    Settings settings = Settings::packaged(Assets::packaged());
    settings.overlayFile(file);
    return settings;
}

/// Each player holds a socket or more, and the usual soft limit is 1024 files.
void allowManyConnections() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

void serveUntilStopped(const Flags& flags) {
    const Endpoint endpoint = Endpoint::parse(flags.listen);
    const StopSignals stopSignals;
    allowManyConnections();

    // Declared before the server, which keeps a reference to it, so it is destroyed after the
    // server.
    const SystemClock clock;
    const LocalServer server(
        {.host = endpoint.host,
         .port = static_cast<std::uint16_t>(endpoint.port),
         .dataDir = flags.dataDir.empty() ? LocalServer::defaultDataDir() : flags.dataDir,
         .settings = loadSettings(flags.settingsFile),
         .clock = clock});
    // Printed once the server is listening, so with port 0 this shows the port really taken.
    fmt::print("listening on {}\n", server.address());
    // Output to a pipe or file is buffered, and the wait below would hold the line back from
    // whoever reads the address there.
    std::fflush(stdout);

    stopSignals.wait();
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App app("The backend and match relay of Tallowby Cricket, for a trusted network.");
    app.add_option("--listen", flags.listen, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--data-dir", flags.dataDir, "Where the database lives (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--settings", flags.settingsFile, "JSON laid over the packaged settings")
        ->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilStopped(flags);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tallowby-server: {}\n", error.what());
        return 1;
    }
}
