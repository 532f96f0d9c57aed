/*
 * Puts the backend, the site and the match relay behind one listener. A request enters
 * State::answer, which passes a POST to the backend and a GET to the site, while the backend and
 * the listener share one Rooms object. LocalServer holds just a pointer to State and asks it for
 * the port, the address and the relay's byte count. The key check runs before State is built, so a
 * refused configuration never opens a port.
 */
#include "server/local_server.h"

#include <fmt/core.h>

#include "platform/endpoint.h"
#include "platform/files.h"
#include "server/api/backend.h"
#include "server/api/refusal.h"
#include "server/net/listener.h"
#include "server/rooms/rooms.h"
#include "server/site/site.h"

namespace tallowby {
namespace {

/// The packaged key is public, so it may guard only what this machine alone can reach.
const LocalServer::Options& checked(const LocalServer::Options& options) {
    const std::string key = options.settings.text("backend.secretKey");
    // An empty key counts as public too. The packaged key is read from the same assets the server
    // will use, so a caller with its own assets is compared with its own packaged key.
    const bool isPublic = key.empty() || key == Settings::packaged(options.assets).text("backend.secretKey");
    if (isPublic && !isLoopbackHost(options.host)) {
        throw std::runtime_error(fmt::format(
            R"(the packaged secret key is for loopback only: to listen on {}, give the server and every game )"
            R"(--settings FILE holding {{"backend": {{"secretKey": "20 characters of your own"}}}})",
            options.host));
    }
    return options;
}

}  // namespace

struct LocalServer::State {
    explicit State(const Options& options)
        : host(options.host),
          rooms(options.clock),
          backend(options, rooms),
          site(options),
          listener(options.host, options.port, std::bind_front(&State::answer, this), rooms, options.clock,
                   server::ServerLimits::of(options.settings)) {}

    void answer(const server::Request& request, const server::Respond& respond) {
        using Method = server::Request::Method;
        if (request.method == Method::Post) return backend.answer(request, respond);
        if (request.method == Method::Get) return respond(site.get(request.target));
        respond(server::Refusal(server::Code::Malformed, "only GET and POST are served").response());
    }

    // Copied, because address() needs it after the caller's options are gone.
    std::string host;
    // Must stay above backend and listener, which are constructed with it: members are built in
    // this order and destroyed in reverse.
    server::Rooms rooms;
    server::Backend backend;
    server::Site site;
    /// Last: its thread uses all of the above.
    server::Listener listener;
};

std::string LocalServer::defaultDataDir() {
    return userDataPath("tallowby-server");
}

LocalServer::LocalServer(const Options& options) : state_(std::make_unique<State>(checked(options))) {}

LocalServer::~LocalServer() = default;

std::uint16_t LocalServer::port() const {
    // Asks the listener, not the options, which may have held 0 for a free port.
    return state_->listener.port();
}

std::size_t LocalServer::relayBytesHeld() const {
    return state_->listener.relayBytesHeld();
}

std::string LocalServer::address() const {
    return Endpoint{state_->host, port()}.text();
}

}  // namespace tallowby
