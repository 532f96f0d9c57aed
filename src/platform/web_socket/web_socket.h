#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/network.h"
#include "platform/web_socket/socket_thread.h"

namespace tallowby {

/// A wanted connection to one "ws" address: it connects, and connects again, until it is closed.
/// No call blocks, and what it reports changes only when the network is polled.
class WebSocket {
public:
    /// From the start of one attempt to the next, so that a server that refuses costs no core.
    static constexpr double kAttemptSeconds = 0.1;

    explicit WebSocket(const std::string& url) : thread_(url) {}

    bool isConnected() const { return connected_; }
    /// One text frame. It is lost when the socket is not open.
    void send(std::string text) { thread_.send(std::move(text)); }
    bool hasFrames() const { return framesWaiting_ > 0; }
    std::optional<std::string> takeFrame();
    std::vector<SocketEvent> takeEvents();
    /// For good. What has been sent still goes out, and no event follows.
    void close();

private:
    friend class WebSocketClient;

    void takeUpNews();

    SocketThread thread_;
    std::vector<SocketEvent> events_;
    std::size_t framesWaiting_ = 0;
    double nextAttemptAt_ = 0;
    bool connected_ = false;
    bool closed_ = false;
};

/// Opens WebSockets, and keeps each closed one until its last frames are out.
class WebSocketClient final : private NetworkUser {
public:
    WebSocketClient(const Clock& clock, Network& network);
    /// The one call that may wait: up to SocketThread::kLingerSeconds for those last frames.
    ~WebSocketClient() override;

    /// Letting go of the socket closes it.
    std::shared_ptr<WebSocket> open(const std::string& url);

private:
    void poll() override;
    void settle(double patienceSeconds) override;
    void cut() override;

    void attemptIfDue(WebSocket& socket);

    const Clock& clock_;
    Network& network_;
    std::vector<std::shared_ptr<WebSocket>> sockets_;
};

}  // namespace tallowby
