#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/files.h"

/// Blocking clients written straight on a socket, so that a test can also send what no library would.
namespace tallowby::wire {

class Socket {
public:
    explicit Socket(std::uint16_t port);

    /// False once the server has dropped the connection.
    bool send(std::string_view bytes);
    /// Both throw when the connection ends first.
    std::string take(std::size_t count);
    std::string takeThrough(std::string_view end);
    /// Says that no more will be sent, and reads until the server closes.
    std::string finish();
    /// Reads until the server closes, or throws when it stays silent for a minute.
    std::string awaitEnd();
    /// Offers the server the least room the kernel allows, so that what it sends soon waits on its side.
    void readSlowly();
    void close() { descriptor_ = FileDescriptor(); }

private:
    bool receive();

    FileDescriptor descriptor_;
    std::string received_;
};

struct Reply {
    int status = 0;
    std::string body;
};

std::string requestText(std::string_view method, std::string_view target, std::string_view body = "");
Reply readReply(Socket& socket);

/// What a relay client sends to open its socket.
constexpr std::string_view kRelayHandshake =
    "GET / HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";

enum class Opcode { Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

std::string frameBytes(Opcode opcode, std::string_view payload);

class WebSocket {
public:
    /// Connects and reads the "clientId" notice.
    explicit WebSocket(std::uint16_t port);

    std::int64_t clientId() const { return clientId_; }
    Socket& socket() { return socket_; }

    bool send(std::string_view payload, Opcode opcode = Opcode::Text);
    /// Waits for the next text frame. Like every read here but awaitPing, it answers the server's pings.
    std::string next();
    /// Every text frame sent before the answer to a ping: how a test sees that nothing came.
    std::vector<std::string> drain();
    /// Waits for the server's ping and leaves it unanswered.
    void awaitPing();
    /// Closes, and returns once the server has noticed.
    void drop() { socket_.finish(); }

private:
    std::pair<Opcode, std::string> readFrame(bool answerPings = true);

    Socket socket_;
    std::int64_t clientId_ = 0;
};

/// One kind of connection that costs the server its room and gives nothing back.
struct BadConnection {
    const char* what;
    /// What it sends once connected, and then nothing.
    std::string opening;
    /// Offers the server the least room the kernel allows for what it sends, in the smallest segments.
    bool readsSlowly = false;
    /// Nothing that the server sends when it closes can reach it, whether a refusal and the end of its
    /// side came first or its replies lie unread: only a write then finds that it has closed.
    bool hearsOfCloseByWriting = false;
    /// It holds its room only once the server has answered it, and waits to write the rest. Such a crowd
    /// opens another only while fewer than the cap's worth of it are open.
    bool holdsOnceAnswered = false;
};

/// Every kind of bad connection that a crowd can hold the server's cap with, as a host without the key
/// can open it.
std::vector<BadConnection> badConnections();

/// A crowd of bad connections of one kind: on a thread of its own it keeps them open, and opens another
/// whenever the server closes one.
class Crowd {
public:
    /// `cap` is the server's: the crowd is twice as large.
    Crowd(std::uint16_t port, BadConnection kind, int cap);

    /// Once each of them has been opened and sent its opening, and of a kind that holds its room only
    /// once answered, the cap's worth of them have been: until then the server is still busy with them.
    void awaitHold() const { holding_.wait(false); }
    /// How many of them the server has closed so far.
    int closed() const { return closed_; }

private:
    struct Member {
        FileDescriptor socket;
        bool shut = false;
    };

    void run(const std::stop_token& stop);
    Member open() const;
    static int openCount(const std::vector<Member>& members);
    bool holds(const std::vector<Member>& members) const;

    std::uint16_t port_;
    BadConnection kind_;
    int cap_;
    std::atomic<bool> holding_ = false;
    std::atomic<int> closed_ = 0;
    std::jthread thread_;
};

}  // namespace tallowby::wire
