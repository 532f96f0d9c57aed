#include "support/refusing_proxy.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include <utility>
#include <vector>

#include "platform/endpoint.h"
#include "support/loopback_bytes.h"

namespace tallowby {
namespace {

constexpr int kPollMillis = 20;

}  // namespace

struct RefusingProxy::Link {
    FileDescriptor game;
    FileDescriptor server;
    std::string fromGame{};
    std::string toServer{};
    std::string fromServer{};
    std::string toGame{};
    /// The server's next reply is dropped, and the connection with it.
    bool losesReply = false;
    /// Requests held in flight.
    std::string held{};
};

RefusingProxy::RefusingProxy(const std::string& serverAddress, std::string path, std::string refusal)
    : serverPort_(static_cast<std::uint16_t>(Endpoint::parse(serverAddress).port)),
      path_(std::move(path)),
      refusal_(std::move(refusal)),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

RefusingProxy::~RefusingProxy() = default;

void RefusingProxy::failWith(Failure failure, std::string answer, int status) {
    const std::scoped_lock lock(mutex_);
    failure_ = failure;
    status_ = status;
    if (failure == Failure::Answer) refusal_ = std::move(answer);
}

void RefusingProxy::letThrough(int calls) {
    const std::scoped_lock lock(mutex_);
    letThrough_ = calls;
}

void RefusingProxy::serve(const std::stop_token& stop) {
    std::list<Link> links;
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched{{port_.listener().number(), POLLIN, 0}};
        for (const Link& link : links) {
            watched.push_back(
                {link.game.number(), static_cast<short>(link.toGame.empty() ? POLLIN : POLLOUT), 0});
            watched.push_back(
                {link.server.number(), static_cast<short>(link.toServer.empty() ? POLLIN : POLLOUT), 0});
        }
        ::poll(watched.data(), watched.size(), kPollMillis);

        links.remove_if([this](Link& link) { return !pass(link); });
        if (watched.front().revents == 0) continue;
        const int game = ::accept4(port_.listener().number(), nullptr, nullptr, SOCK_CLOEXEC);
        links.push_back({withoutDelay(game), connectToLoopback(serverPort_)});
    }
}

bool RefusingProxy::pass(Link& link) {
    if (!refusing_) link.toServer += std::exchange(link.held, {});
    const bool gameIsOpen = receiveSome(link.game, link.fromGame);
    // The game's client waits for each reply before it sends the next request on a connection.
    while (const std::size_t size = httpMessageSize(link.fromGame)) {
        std::string request = takeFront(link.fromGame, size);
        const bool isTheCall = request.substr(0, request.find('\r')).find(path_) != std::string::npos;
        if (isTheCall) ++requestCount_;
        const std::scoped_lock lock(mutex_);
        const bool letThrough = isTheCall && refusing_ && letThrough_ > 0;
        if (letThrough) --letThrough_;
        if (!isTheCall || !refusing_ || letThrough) {
            link.toServer += request;
        } else if (failure_ == Failure::Answer) {
            link.toGame += fmt::format(
                "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", status_,
                status_ == 200 ? "OK" : "Error", refusal_.size(), refusal_);
        } else if (failure_ == Failure::Hold) {
            link.held += request;
        } else if (failure_ == Failure::LoseReply) {
            link.toServer += request;
            link.losesReply = true;
        } else {
            return false;
        }
    }
    sendSome(link.server, link.toServer);

    const bool serverIsOpen = receiveSome(link.server, link.fromServer);
    while (const std::size_t size = httpMessageSize(link.fromServer)) {
        std::string reply = takeFront(link.fromServer, size);
        if (link.losesReply) return false;
        link.toGame += reply;
    }
    sendSome(link.game, link.toGame);
    return gameIsOpen && (serverIsOpen || !link.toGame.empty());
}

}  // namespace tallowby
