/*
 * Runs one WebSocket at a time on a thread of its own, driven by orders that the frame loop posts
 * to an io_context. attempt creates a Session, which resolves, connects, shakes hands and then
 * reads until something ends it, and its pending handlers are what keeps it alive. Results travel
 * back through the mailbox. Session state needs no lock, because the context is run by a single
 * thread.
 */
#include "platform/web_socket/socket_thread.h"

#include <fmt/core.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <thread>

#include "platform/endpoint.h"

namespace tallowby {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t kMaxFrameBytes = 1 << 20;
constexpr double kConnectSeconds = 5;
/// A network that vanishes closes no socket. Beast pings after half this silence and gives up after all.
constexpr std::chrono::seconds kLongestSilence{16};
/// Tells settle's pongs from those of Beast's own pings.
constexpr const char* kSettlePing = "settle";

struct Outgoing {
    enum class Kind { Text, Ping, Close };

    Kind kind;
    std::string text{};
};

/// One attempt, and the socket that it opens. Lives on the socket's thread alone.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(asio::io_context& context, SocketMailbox& mailbox)
        : stream_(context), deadline_(context), mailbox_(mailbox) {}

    void connect(const std::string& url) {
        const std::optional<SocketAddress> address = socketAddressOf(url);
        if (!address) return end("not a ws:// address");

        error_code error;
        const Endpoint& server = address->server;
        const auto found =
            tcp::resolver(stream_.get_executor()).resolve(server.host, std::to_string(server.port), error);
        if (error) return end(error.message());
        // The name lookup above blocks and is not covered; this one deadline spans both the
        // connection and the handshake, which cancels it on success.
        endIn(kConnectSeconds);
        asio::async_connect(socket(), found, then([=, this] { shakeHands(*address); }));
    }

    void write(Outgoing item) {
        // Until the handshake is done, and once the session has ended or been cut, items are
        // dropped rather than kept.
        if (!open_) return;
        outbox_.push_back(std::move(item));
        // The item being written stays at the front until it is done, so a size of one means that
        // no write is running. Beast allows one at a time.
        if (outbox_.size() == 1) writeNext();
    }

    void close() {
        if (!open_) return end("closed");
        endIn(SocketThread::kLingerSeconds);
        // Queued like any other item, so earlier frames go out first. The server's answer then
        // ends the read, and with it the session.
        write({Outgoing::Kind::Close});
    }

    /// The server answers the half-closed socket by closing it, which ends the read.
    void cut() {
        if (!std::exchange(open_, false)) return end("the network has gone");
        endIn(SocketThread::kLingerSeconds);
        error_code reportedByRead;
        socket().shutdown(tcp::socket::shutdown_send, reportedByRead);
    }

private:
    tcp::socket& socket() { return stream_.next_layer(); }

    /// A completion handler that keeps the session alive, and ends it on an error.
    struct Step {
        void operator()(error_code error, const auto&...) const {
            if (error) return session->end(error.message());
            // An operation may have succeeded just before the session ended; its next step must
            // not touch the closed socket.
            if (!session->ended_) next();
        }

        std::shared_ptr<Session> session;
        std::function<void()> next;
    };
    Step then(std::function<void()> next) { return {shared_from_this(), std::move(next)}; }

    void shakeHands(const SocketAddress& address) {
        error_code ignored;
        socket().set_option(tcp::no_delay(true), ignored);
        // No handshake timeout, since deadline_ covers it. The last value turns on the keep-alive
        // pings.
        stream_.set_option(
            websocket::stream_base::timeout{websocket::stream_base::none(), kLongestSilence, true});
        stream_.read_message_max(kMaxFrameBytes);
        stream_.auto_fragment(false);
        stream_.control_callback([this](websocket::frame_type kind, boost::beast::string_view payload) {
            if (kind == websocket::frame_type::pong && payload == kSettlePing) mailbox_.ponged();
        });
        stream_.async_handshake(address.server.text(), address.path, then([this] {
                                    deadline_.cancel();
                                    open_ = true;
                                    // The mailbox has to be Open before the first read, as it
                                    // discards frames that arrive in another phase.
                                    mailbox_.opened(socket().native_handle());
                                    read();
                                }));
    }

    void read() {
        stream_.async_read(frame_, then([this] {
                               std::string text = boost::beast::buffers_to_string(frame_.data());
                               frame_.clear();
                               // Binary messages are skipped, and reading goes on.
                               if (stream_.got_text() && !mailbox_.received(std::move(text))) {
                                   return end("the receive queue is full");
                               }
                               read();
                           }));
    }

    void writeNext() {
        const Step written = then([this] {
            outbox_.pop_front();
            if (!outbox_.empty()) writeNext();
        });
        switch (outbox_.front().kind) {
            case Outgoing::Kind::Text:
                // The buffer merely points at the text, which must stay put until the write is
                // done. Adding to the end of a deque does not move its elements.
                return stream_.async_write(asio::buffer(outbox_.front().text), written);
            case Outgoing::Kind::Ping: return stream_.async_ping(kSettlePing, written);
            case Outgoing::Kind::Close: return stream_.async_close(websocket::close_code::normal, written);
        }
    }

    void endIn(double seconds) {
        // Setting a new expiry cancels the earlier wait, so an ending replaces the deadline of the
        // connection.
        deadline_.expires_after(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
        deadline_.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) self->end("timed out");
        });
    }

    void end(std::string_view why) {
        // Closing the socket makes the outstanding operations fail, and their handlers come back
        // here; the first reason is the one reported.
        if (std::exchange(ended_, true)) return;
        open_ = false;
        deadline_.cancel();
        error_code ignored;
        socket().close(ignored);
        // Uses the code of the server's close frame if one came, and otherwise 1006, as in "1006
        // timed out".
        const int code = stream_.reason() ? stream_.reason().code : +websocket::close_code::abnormal;
        mailbox_.ended(fmt::format("{} {}", code, why));
    }

    websocket::stream<tcp::socket, false> stream_;
    asio::steady_timer deadline_;
    SocketMailbox& mailbox_;
    boost::beast::flat_buffer frame_;
    std::deque<Outgoing> outbox_;
    bool open_ = false;
    bool ended_ = false;
};

}  // namespace

// The thread is declared last, so what it uses exists before it starts. It is also destroyed
// first, and a jthread joins, so posted orders can hold a plain pointer to these members.
struct SocketThread::Members {
    /// Runs on the socket's thread, if a socket or an attempt is still there by then.
    void withSession(std::function<void(Session&)> order) {
        asio::post(context, [this, order = std::move(order)] {
            if (const auto live = session.lock()) order(*live);
        });
    }

    std::string url;
    SocketMailbox mailbox{};
    asio::io_context context{1};
    // Keeps run from returning while there is no session, between attempts.
    asio::executor_work_guard<asio::io_context::executor_type> wanted{context.get_executor()};
    std::weak_ptr<Session> session{};
    std::atomic<bool> finished = false;
    std::jthread thread{[this] {
        context.run();
        finished = true;
    }};
};

SocketThread::SocketThread(const std::string& url) : members_(new Members{url}) {}

SocketThread::~SocketThread() {
    close();
}

SocketMailbox& SocketThread::mailbox() {
    return members_->mailbox;
}

void SocketThread::attempt() {
    // Noted before the order is posted, so that isIdle is already false when the caller next asks.
    mailbox().noteAttempt();
    asio::post(members_->context, [&members = *members_] {
        const auto session = std::make_shared<Session>(members.context, members.mailbox);
        members.session = session;
        session->connect(members.url);
    });
}

void SocketThread::send(std::string text) {
    mailbox().noteSent();
    members_->withSession([text = std::move(text)](Session& live) {
        live.write({Outgoing::Kind::Text, text});
    });
}

void SocketThread::close() {
    if (!members_->wanted.owns_work()) return;
    // The order is posted before the guard is released; the other way round, run could return with
    // the order never carried out. Once released, run ends with the session's last handler.
    if (mailbox().noteEnding()) members_->withSession(&Session::close);
    members_->wanted.reset();
}

bool SocketThread::hasFinished() const {
    return members_->finished;
}

void SocketThread::settle(double patienceSeconds) {
    mailbox().awaitOutcome(patienceSeconds);
    if (!mailbox().needsPing()) return;
    // The ping queues behind the frames sent so far. Its pong follows whatever the server sent
    // before it on the same stream, so those frames have been read by the time it arrives.
    members_->withSession([](Session& live) { live.write({Outgoing::Kind::Ping}); });
    mailbox().awaitPong(patienceSeconds);
}

void SocketThread::cut() {
    if (!mailbox().noteEnding()) return;
    members_->withSession(&Session::cut);
    // Waits 2 * 2 = 4 seconds, longer than the session's own deadline of 2, so that a server which
    // never answers still leads to an ending seen here.
    mailbox().awaitOutcome(2 * kLingerSeconds);
}

}  // namespace tallowby
