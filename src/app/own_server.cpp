#include "app/own_server.h"

#include <netdb.h>
#include <sys/socket.h>

#include "platform/data_folder.h"
#include "platform/endpoint.h"
#include "platform/files.h"
#include "platform/json_object.h"
#include "platform/log.h"

namespace tallowby {

namespace {

/// Blocks, which on loopback is no wait.
bool somethingListens(const Endpoint& endpoint) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(endpoint.host.c_str(), std::to_string(endpoint.port).c_str(), &wanted, &found) != 0)
        return false;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
    const FileDescriptor socket(::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return ::connect(socket.number(), found->ai_addr, found->ai_addrlen) == 0;
}

}  // namespace

std::unique_ptr<LocalServer> startOwnServer(GameFlags& flags, const Clock& clock) {
    const Endpoint endpoint = Endpoint::parse(flags.settings.text("server"));
    const bool backendIsThere =
        flags.settings.text("addresses.backend").starts_with("http://" + endpoint.text());
    if (flags.serverGiven || !backendIsThere || !isLoopbackHost(endpoint.host) ||
        somethingListens(endpoint)) {
        return nullptr;
    }

    // A game that is about to be refused must not leave a database behind.
    const DataFolder usable(flags.dataDir);
    try {
        auto server = std::make_unique<LocalServer>(LocalServer::Options{
            .host = endpoint.host,
            .port = static_cast<std::uint16_t>(endpoint.port),
            .dataDir = LocalServer::defaultDataDir(),
            .settings = flags.settings,
            .clock = clock,
        });
        flags.settings.overlay(JsonObject().add("server", server->address()).text());
        return server;
    } catch (const std::exception& error) {
        // Another game may have won the race for the port. If not, offline play still works.
        if (!somethingListens(endpoint)) logError("The local server did not start: {}", error.what());
        return nullptr;
    }
}

}  // namespace tallowby
