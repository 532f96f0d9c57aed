#include "server/net/listener.h"

#include <fcntl.h>
#include <netinet/tcp.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/log.h"
#include "server/net/connections.h"
#include "server/net/http_session.h"
#include "server/rooms/rooms.h"

namespace tallowby::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// Accepting fails at once while the process is out of descriptors; retrying at once would spin.
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
/// However often accepting fails, the log hears of it no more often than this.
constexpr std::chrono::seconds kAcceptFailureLogInterval{1};
/// How often deadlines are looked at, in real time. They are on the server's clock, which a test moves.
constexpr std::chrono::milliseconds kSweepInterval{100};

constexpr int kKeepAliveIdleSeconds = 5;
constexpr int kKeepAliveIntervalSeconds = 2;
constexpr int kKeepAliveProbes = 3;

/// A browser opened by the game that hosts this server must not inherit its sockets.
void closeOnExec(int descriptor) {
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

/// The peer's kernel answers keep-alive probes, so they find a device that has vanished without
/// ever dropping a game that is merely paused or slow.
void tune(tcp::socket& socket) {
    const auto set = [&](int level, int option, int value) {
        ::setsockopt(socket.native_handle(), level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_NODELAY, 1);
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
    set(IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
    set(IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    closeOnExec(socket.native_handle());
}

std::size_t openDescriptors() {
    std::error_code ignored;
    const auto listing = std::filesystem::directory_iterator("/proc/self/fd", ignored);
    return static_cast<std::size_t>(std::distance(begin(listing), end(listing)));
}

}  // namespace

struct Listener::State {
    State(RequestHandler handler, Rooms& rooms, const Clock& clock, const ServerLimits& limits)
        : handler(std::move(handler)),
          rooms(rooms),
          relayMemory{.cap = limits.relayMemoryBytes},
          connections(clock, limits, relayMemory) {}

    RequestHandler handler;
    Rooms& rooms;
    /// Built once: building a sink when no descriptor is free fails, and that is when it is needed most.
    Log log{Log::standardError()};
    /// These two outlive the io context, whose handlers hold the connections.
    RelayMemory relayMemory;
    Connections connections;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    asio::steady_timer sweeper{io};
    std::chrono::steady_clock::time_point lastFailureLogged{};
    std::uint16_t port = 0;
    std::thread thread{};

    void accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) return acceptLater(error);
            accept();
            // Refused at once: closed before a byte is read.
            if (!connections.makeRoom()) return;
            tune(socket);
            serveHttp(std::move(socket), handler, rooms, connections);
        });
    }

    void acceptLater(error_code error) {
        const bool outOfDescriptors = error == asio::error::no_descriptors || error.value() == ENFILE;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFailureLogged >= kAcceptFailureLogInterval) {
            lastFailureLogged = now;
            logError("server: cannot accept a connection: {}", error.message());
        }
        // Only other code's descriptors leave none for connections, since the cap keeps some spare.
        if (outOfDescriptors && connections.makeRoomForLackOfDescriptors()) return accept();
        retry.expires_after(kAcceptRetryDelay);
        retry.async_wait([this](error_code) { accept(); });
    }

    void sweep() {
        sweeper.expires_after(kSweepInterval);
        sweeper.async_wait([this](error_code error) {
            if (error) return;
            connections.sweep();
            rooms.tick();
            sweep();
        });
    }

    void run() {
        const Log::Scope scope(log);
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                logError("server: {}", error.what());
            }
        }
    }
};

Listener::Listener(const std::string& host, std::uint16_t port, RequestHandler handler, Rooms& rooms,
                   const Clock& clock, const ServerLimits& limits)
    : state_(std::make_unique<State>(std::move(handler), rooms, clock, limits)) {
    try {
        const auto found =
            tcp::resolver(state_->io).resolve(host, std::to_string(port), tcp::resolver::passive);
        state_->acceptor = tcp::acceptor(state_->io, found.begin()->endpoint());
        state_->port = state_->acceptor.local_endpoint().port();
        closeOnExec(state_->acceptor.native_handle());
        state_->connections.fitIntoDescriptorsLeft(openDescriptors());
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", host, port, error.code().message()));
    }
    state_->accept();
    state_->sweep();
    state_->thread = std::thread(&State::run, state_.get());
}

Listener::~Listener() {
    state_->io.stop();
    state_->thread.join();
}

std::uint16_t Listener::port() const {
    return state_->port;
}

std::size_t Listener::relayBytesHeld() const {
    return state_->relayMemory.held;
}

}  // namespace tallowby::server
