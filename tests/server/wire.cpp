#include "server/wire.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

namespace tallowby::wire {
namespace {

/// Turns a server that hangs into a failed test.
constexpr timeval kPatience{60, 0};
/// How often a crowd looks at its connections, and writes to those the server has answered.
constexpr int kCrowdRoundMilliseconds = 10;
/// Rounds in which a crowd that holds its room only once answered opened none, before it holds the cap.
constexpr int kSteadyRounds = 10;
/// Requests that a crowd which never reads sends at once. Their replies, the configuration each, fill
/// what the kernels hold for it many times over, so that the server soon waits to write.
constexpr int kUnreadRequests = 100;
/// The least segment that a host must accept. Offered by a peer, it also shrinks what the server's
/// kernel holds for it from megabytes to a few dozen kilobytes, so that a reply or two fill it.
constexpr int kLeastSegment = 536;

FileDescriptor connectedSocket(std::uint16_t port, bool readsSlowly) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int least = 1;
    if (readsSlowly) {
        ::setsockopt(socket.number(), SOL_SOCKET, SO_RCVBUF, &least, sizeof least);
        ::setsockopt(socket.number(), IPPROTO_TCP, TCP_MAXSEG, &kLeastSegment, sizeof kLeastSegment);
    }
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (::connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return FileDescriptor();
    }
    return socket;
}

std::string bigEndian(std::uint64_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> (8 * bytes));
    return text;
}

std::size_t fromBigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace

Socket::Socket(std::uint16_t port) : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    ::setsockopt(descriptor_.number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(descriptor_.number(), SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (::connect(descriptor_.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect");
    }
}

bool Socket::send(std::string_view bytes) {
    return ::send(descriptor_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string Socket::take(std::size_t count) {
    while (received_.size() < count) {
        if (!receive()) throw std::runtime_error("the connection ended");
    }
    std::string taken = received_.substr(0, count);
    received_.erase(0, count);
    return taken;
}

std::string Socket::takeThrough(std::string_view end) {
    while (received_.find(end) == std::string::npos) {
        if (!receive()) throw std::runtime_error("the connection ended");
    }
    return take(received_.find(end) + end.size());
}

std::string Socket::finish() {
    ::shutdown(descriptor_.number(), SHUT_WR);
    return awaitEnd();
}

std::string Socket::awaitEnd() {
    while (receive()) continue;
    return take(received_.size());
}

void Socket::readSlowly() {
    const int least = 1;
    ::setsockopt(descriptor_.number(), SOL_SOCKET, SO_RCVBUF, &least, sizeof least);
}

bool Socket::receive() {
    std::array<char, 16 * 1024> block;
    const auto count = ::recv(descriptor_.number(), block.data(), block.size(), 0);
    if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server is silent");
    // A server that closes with bytes of ours unread resets the connection.
    if (count < 0 && errno == ECONNRESET) return false;
    if (count > 0) received_.append(block.data(), static_cast<std::size_t>(count));
    return count > 0;
}

std::string requestText(std::string_view method, std::string_view target, std::string_view body) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n{}", method, target,
                       body.size(), body);
}

Reply readReply(Socket& socket) {
    constexpr std::string_view kLength = "Content-Length: ";
    const std::string head = socket.takeThrough("\r\n\r\n");
    const std::size_t length = std::stoul(head.substr(head.find(kLength) + kLength.size()));
    return {std::stoi(head.substr(head.find(' '))), socket.take(length)};
}

std::string frameBytes(Opcode opcode, std::string_view payload) {
    constexpr int kFinal = 0x80;
    constexpr int kMasked = 0x80;
    const std::size_t size = payload.size();
    const std::string length = size < 126       ? bigEndian(kMasked | size, 1)
                               : size < 0x10000 ? bigEndian(kMasked | 126, 1) + bigEndian(size, 2)
                                                : bigEndian(kMasked | 127, 1) + bigEndian(size, 8);
    const std::string maskThatChangesNothing(4, '\0');
    return bigEndian(kFinal | static_cast<int>(opcode), 1) + length + maskThatChangesNothing +
           std::string(payload);
}

WebSocket::WebSocket(std::uint16_t port) : socket_(port) {
    socket_.send(kRelayHandshake);
    socket_.takeThrough("\r\n\r\n");
    const std::string notice = next();
    if (!notice.starts_with("clientId ")) throw std::runtime_error("the first frame was " + notice);
    clientId_ = std::stoll(notice.substr(notice.find(' ')));
}

bool WebSocket::send(std::string_view payload, Opcode opcode) {
    return socket_.send(frameBytes(opcode, payload));
}

std::string WebSocket::next() {
    for (;;) {
        auto [opcode, payload] = readFrame();
        if (opcode == Opcode::Text) return payload;
    }
}

std::vector<std::string> WebSocket::drain() {
    send("", Opcode::Ping);
    std::vector<std::string> frames;
    for (;;) {
        auto [opcode, payload] = readFrame();
        if (opcode == Opcode::Pong) return frames;
        frames.push_back(std::move(payload));
    }
}

void WebSocket::awaitPing() {
    while (readFrame(false).first != Opcode::Ping) continue;
}

std::pair<Opcode, std::string> WebSocket::readFrame(bool answerPings) {
    for (;;) {
        const auto opcode = static_cast<Opcode>(fromBigEndian(socket_.take(1)) & 0x0f);
        std::size_t size = fromBigEndian(socket_.take(1));
        if (size >= 126) size = fromBigEndian(socket_.take(size == 126 ? 2 : 8));
        std::string payload = socket_.take(size);
        if (opcode != Opcode::Ping || !answerPings) return {opcode, std::move(payload)};
        send(payload, Opcode::Pong);
    }
}

std::vector<BadConnection> badConnections() {
    std::string unread;
    for (int request = 0; request < kUnreadRequests; ++request)
        unread += "GET /api/v2/json/get/QMV/all HTTP/1.1\r\nHost: test\r\n\r\n";
    return {
        {.what = "sends one unreadable line and stays open",
         .opening = "unreadable\r\n",
         .hearsOfCloseByWriting = true},
        {.what = "sends half a head", .opening = "POST / HTTP/1.1\r\n"},
        {.what = "sends a head and holds the body back",
         .opening = "POST /com/haldex/api/client/profile/GetProfile.php HTTP/1.1\r\nHost: test\r\n"
                    "Content-Length: 60000\r\n\r\n{"},
        {.what = "never reads its replies",
         .opening = unread,
         .readsSlowly = true,
         .holdsOnceAnswered = true},
        {.what = "opens a relay socket and takes no seat", .opening = std::string(kRelayHandshake)},
    };
}

Crowd::Crowd(std::uint16_t port, BadConnection kind, int cap)
    : port_(port),
      kind_(std::move(kind)),
      cap_(cap),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

Crowd::Member Crowd::open() const {
    Member member{connectedSocket(port_, kind_.readsSlowly)};
    if (member.socket)
        ::send(member.socket.number(), kind_.opening.data(), kind_.opening.size(), MSG_NOSIGNAL);
    return member;
}

int Crowd::openCount(const std::vector<Member>& members) {
    return static_cast<int>(
        std::ranges::count_if(members, [](const Member& member) { return !!member.socket; }));
}

/// The cap's worth have had a reply, which lies unread in their sockets.
bool Crowd::holds(const std::vector<Member>& members) const {
    const int answered = static_cast<int>(std::ranges::count_if(members, [](const Member& member) {
        int unread = 0;
        return member.socket && ::ioctl(member.socket.number(), FIONREAD, &unread) == 0 && unread > 0;
    }));
    return answered >= cap_;
}

void Crowd::run(const std::stop_token& stop) {
    std::vector<Member> members;
    while (std::ssize(members) < 2 * cap_) members.push_back(open());

    std::vector<pollfd> polls(members.size());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience.tv_sec);
    int steadyRounds = 0;
    while (!stop.stop_requested()) {
        ++steadyRounds;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const Member& member = members[index];
            polls[index] = {member.socket.number(), static_cast<short>(member.shut ? 0 : POLLRDHUP), 0};
        }
        ::poll(polls.data(), polls.size(), kCrowdRoundMilliseconds);
        for (std::size_t index = 0; index < members.size(); ++index) {
            Member& member = members[index];
            const short events = polls[index].revents;
            const bool closed = (events & (POLLHUP | POLLERR)) != 0 ||
                                ((events & POLLRDHUP) != 0 && !kind_.hearsOfCloseByWriting);
            if (closed) {
                ++closed_;
                member.socket = FileDescriptor();
            }
            if (!member.socket) {
                // Those that the server turns away would otherwise, each time it answers one, push it out
                // before it could, and so leave a few places changing hands for good calls to take.
                if (!kind_.holdsOnceAnswered || openCount(members) < cap_) member = open();
                steadyRounds = 0;
                continue;
            }
            if ((events & POLLRDHUP) != 0 || kind_.hearsOfCloseByWriting) member.shut = true;
            // Once the server has closed, this write is answered with a reset, which the next round sees.
            if (member.shut) ::send(member.socket.number(), "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        // Rounds in which none was opened give the server time to fill what the kernel holds for each with
        // the rest of its replies: until then it may be between two of their requests, and only there able
        // to make room of one. A crowd that never takes hold leaves the test to find that the server
        // served the good calls.
        const bool held = !kind_.holdsOnceAnswered || (steadyRounds >= kSteadyRounds && holds(members));
        if (!holding_ && (held || std::chrono::steady_clock::now() > deadline)) {
            holding_ = true;
            holding_.notify_all();
        }
    }
}

}  // namespace tallowby::wire
