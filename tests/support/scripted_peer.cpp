#include "support/scripted_peer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>

namespace tallowby {

namespace {

constexpr int kGiveUpMillis = 20'000;

void awaitInput(const FileDescriptor& socket) {
    pollfd watched{socket.number(), POLLIN, 0};
    if (::poll(&watched, 1, kGiveUpMillis) != 1) throw std::runtime_error("the scripted peer heard nothing");
}

}  // namespace

std::string ScriptedPeer::Connection::receive() const {
    awaitInput(socket_);
    std::string bytes(1 << 16, '\0');
    bytes.resize(std::max<ssize_t>(::recv(socket_.number(), bytes.data(), bytes.size(), 0), 0));
    return bytes;
}

std::string_view ScriptedPeer::Connection::send(std::string_view bytes) const {
    const ssize_t sent = ::send(socket_.number(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return bytes.substr(std::max<ssize_t>(sent, 0));
}

void ScriptedPeer::Connection::answerHttp(int status, std::string_view body, std::string_view headers) const {
    send(fmt::format("HTTP/1.1 {} Scripted\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(),
                     body));
}

ScriptedPeer::ScriptedPeer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (::bind(listener_.number(), generic, size) || ::listen(listener_.number(), SOMAXCONN) ||
        ::getsockname(listener_.number(), generic, &size)) {
        throw std::runtime_error("the scripted peer cannot listen");
    }
    address_ = fmt::format("127.0.0.1:{}", ntohs(local.sin_port));
}

ScriptedPeer::Connection ScriptedPeer::accept() const {
    awaitInput(listener_);
    return Connection(FileDescriptor(::accept4(listener_.number(), nullptr, nullptr, SOCK_CLOEXEC)));
}

}  // namespace tallowby
