#include "server/net/relay_session.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket.hpp>
#include <utility>
#include <vector>

#include "server/net/outbox_stream.h"
#include "server/rooms/connection.h"
#include "server/rooms/rooms.h"

namespace tallowby::server {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

constexpr std::size_t kMaxFrameBytes = 256 * 1024;

/// How long a player who is leaving may stay silent before the peer is told regardless.
constexpr std::chrono::seconds kCatchUpPatience{2};

class RelaySession final : public Connection, public std::enable_shared_from_this<RelaySession> {
public:
    RelaySession(asio::ip::tcp::socket socket, Rooms& rooms)
        : stream_(std::move(socket)), patience_(stream_.get_executor()), rooms_(rooms) {
        stream_.read_message_max(kMaxFrameBytes);
        stream_.auto_fragment(false);
        stream_.control_callback([this](websocket::frame_type kind, boost::beast::string_view) {
            if (kind == websocket::frame_type::pong) onPong();
            // Ahead of the answering close, so that a player who has gone knows that the peer was told.
            if (kind == websocket::frame_type::close) rooms_.disconnect(id_);
        });
    }

    void accept(const UpgradeRequest& request) {
        stream_.async_accept(request, [self = shared_from_this()](error_code error) {
            if (error) return;
            self->id_ = self->rooms_.connect(*self);
            self->read();
        });
    }

    void send(std::string_view frame) override {
        error_code reportedByRead;
        stream_.write(asio::buffer(frame), reportedByRead);
    }

    /// The pong, or the end of the connection, comes after everything the player has sent so far.
    void catchUp(std::function<void()> done) override {
        catchingUp_.push_back(std::move(done));
        if (catchingUp_.size() > 1) return;

        error_code reportedByRead;
        stream_.ping({}, reportedByRead);
        patience_.expires_after(kCatchUpPatience);
        patience_.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) self->caughtUp();
        });
    }

private:
    void read() {
        stream_.async_read(
            frame_, [self = shared_from_this()](error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(error_code error) {
        if (error) {
            rooms_.disconnect(id_);
            return caughtUp();
        }
        if (stream_.got_text())
            rooms_.relay(id_, {static_cast<const char*>(frame_.data().data()), frame_.size()});
        frame_.clear();
        read();
    }

    /// Runs inside Beast's read, which is no place to write from.
    void onPong() {
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->caughtUp(); });
    }

    void caughtUp() {
        patience_.cancel();
        for (const auto& done : std::exchange(catchingUp_, {})) done();
    }

    websocket::stream<OutboxStream, false> stream_;
    asio::steady_timer patience_;
    Rooms& rooms_;
    ClientId id_ = 0;
    boost::beast::flat_buffer frame_;
    std::vector<std::function<void()>> catchingUp_;
};

}  // namespace

void serveRelay(asio::ip::tcp::socket socket, const UpgradeRequest& request, Rooms& rooms) {
    std::make_shared<RelaySession>(std::move(socket), rooms)->accept(request);
}

}  // namespace tallowby::server
