/*
 * Gives the game a view of each connection that changes at poll, and keeps trying to connect until
 * the socket is closed. poll closes sockets that nobody else holds, copies the mailbox's news into
 * the others, starts attempts that are due, and finally removes those whose threads have finished.
 */
#include "platform/web_socket/web_socket.h"

#include <utility>

namespace tallowby {

std::optional<std::string> WebSocket::takeFrame() {
    if (framesWaiting_ == 0) return std::nullopt;
    // Counts down the frames known at the last poll; later arrivals wait for the next one.
    --framesWaiting_;
    return thread_.mailbox().takeFrame();
}

std::vector<SocketEvent> WebSocket::takeEvents() {
    return std::exchange(events_, {});
}

void WebSocket::close() {
    if (std::exchange(closed_, true)) return;
    connected_ = false;
    events_.clear();
    thread_.close();
}

void WebSocket::takeUpNews() {
    SocketMailbox::News news = thread_.mailbox().takeNews();
    connected_ = news.isOpen;
    framesWaiting_ = news.framesWaiting;
    events_.insert(events_.end(), news.events.begin(), news.events.end());
}

WebSocketClient::WebSocketClient(const Clock& clock, Network& network) : clock_(clock), network_(network) {
    network_.add(*this);
}

WebSocketClient::~WebSocketClient() {
    network_.remove(*this);
    // Closing them all before any is destroyed lets their lingering overlap instead of adding up.
    for (const auto& socket : sockets_) socket->close();
}

std::shared_ptr<WebSocket> WebSocketClient::open(const std::string& url) {
    const auto socket = sockets_.emplace_back(std::make_shared<WebSocket>(url));
    attemptIfDue(*socket);
    return socket;
}

void WebSocketClient::poll() {
    for (const auto& socket : sockets_) {
        // A count of one means that the list holds the last reference.
        if (socket.use_count() == 1) socket->close();
        if (socket->closed_) continue;
        socket->takeUpNews();
        attemptIfDue(*socket);
    }
    // Destroying a socket joins its thread, so this waits until the thread is past its work.
    std::erase_if(sockets_, [](const auto& socket) { return socket->thread_.hasFinished(); });
}

// Attempts are timed here and not on the socket's thread, so that they follow a simulated clock too.
void WebSocketClient::attemptIfDue(WebSocket& socket) {
    const double now = clock_.steadySeconds();
    if (now < socket.nextAttemptAt_ || !socket.thread_.mailbox().isIdle()) return;
    // Measured from the start: an attempt at 10.0 allows the next at 10.1, if the mailbox is idle
    // by then.
    socket.nextAttemptAt_ = now + WebSocket::kAttemptSeconds;
    if (network_.switchedOff()) {
        socket.events_.push_back({SocketEvent::Kind::Error, "the network is unreachable"});
        return;
    }
    socket.thread_.attempt();
}

void WebSocketClient::settle(double patienceSeconds) {
    for (const auto& socket : sockets_) socket->thread_.settle(patienceSeconds);
}

void WebSocketClient::cut() {
    for (const auto& socket : sockets_) socket->thread_.cut();
}

}  // namespace tallowby
