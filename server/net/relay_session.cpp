#include "server/net/relay_session.h"

#include <algorithm>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket.hpp>
#include <utility>
#include <vector>

#include "server/net/connections.h"
#include "server/net/outbox_stream.h"
#include "server/rooms/connection.h"
#include "server/rooms/rooms.h"

namespace tallowby::server {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

/// How long a player who is leaving may stay silent before the peer is told regardless.
constexpr std::chrono::seconds kCatchUpPatience{2};
/// The pong to a leaving player's ping, told from the pongs that only show the player reads.
constexpr std::string_view kAlivePing = "alive";
/// Beyond its payload, what a frame's head may take.
constexpr std::size_t kFrameHeadBytes = 14;

/// A player who neither reads nor answers a ping is dropped, as if the socket had ended. So is one
/// whose queue is full, unless the pong that is then asked for comes in time, and one who takes no seat
/// in a room in time: the room calls need the key, the socket does not.
class RelaySession final : public Connection,
                           public Watched,
                           public std::enable_shared_from_this<RelaySession> {
public:
    RelaySession(asio::ip::tcp::socket socket, Rooms& rooms, Connections& connections)
        : Watched(connections),
          stream_(std::move(socket), connections.relayMemory(), connections.limits().relayQueueBytes),
          patience_(stream_.get_executor()),
          rooms_(rooms),
          connectedAt_(connections.now()),
          seatBy_(connectedAt_ + connections.limits().relaySeatSeconds) {
        stream_.read_message_max(connections.limits().maxFrameBytes);
        stream_.auto_fragment(false);
        stream_.control_callback([this](websocket::frame_type kind, boost::beast::string_view payload) {
            if (kind == websocket::frame_type::pong) onPong(payload);
            // Ahead of the answering close, so that a player who has gone knows that the peer was told.
            if (kind == websocket::frame_type::close) rooms_.disconnect(id_);
        });
    }

    void accept(const UpgradeRequest& request) {
        checkIn(connections_.limits().relayPongSeconds);
        stream_.async_accept(request, [self = shared_from_this()](error_code error) {
            if (error) return;
            self->id_ = self->rooms_.connect(*self);
            self->awaitingPong_ = false;
            self->checkIn(self->connections_.limits().relayPingSeconds);
            self->read();
        });
    }

    void send(std::string_view frame) override {
        // What does not fit is lost, as for a peer who is away, and the game's resend request recovers it.
        if (!stream_.next_layer().hasRoomFor(frame.size() + kFrameHeadBytes)) return askForPong();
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
    void close() override { stream_.next_layer().close(); }

    /// Until it holds a seat it waits on its peer, as a request that has not arrived does.
    double waitingSince() const override { return rooms_.isSeated(id_) ? kNever : connectedAt_; }

    /// The ping's next look at the connection, or its seat's limit if that comes first.
    void checkIn(double seconds) {
        pingAt_ = connections_.now() + seconds;
        expireAt(std::min(pingAt_, seatBy_));
    }

    void expire() override {
        if (connections_.now() >= seatBy_) {
            if (!rooms_.isSeated(id_)) return close();
            seatBy_ = kNever;
            if (connections_.now() < pingAt_) return expireAt(pingAt_);
        }
        if (awaitingPong_) return close();
        askForPong();
    }

    void askForPong() {
        if (awaitingPong_) return;
        awaitingPong_ = true;
        checkIn(connections_.limits().relayPongSeconds);
        error_code reportedByRead;
        stream_.ping(websocket::ping_data(kAlivePing.data(), kAlivePing.size()), reportedByRead);
    }

    void read() {
        stream_.async_read(
            frame_, [self = shared_from_this()](error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(error_code error) {
        if (error) {
            expireNever();
            rooms_.disconnect(id_);
            return caughtUp();
        }
        if (stream_.got_text())
            rooms_.relay(id_, {static_cast<const char*>(frame_.data().data()), frame_.size()});
        frame_.clear();
        read();
    }

    /// Runs inside Beast's read, which is no place to write from.
    void onPong(std::string_view payload) {
        awaitingPong_ = false;
        checkIn(connections_.limits().relayPingSeconds);
        if (payload == kAlivePing) return;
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
    const double connectedAt_;
    /// When it must hold a seat, until it has held one.
    double seatBy_;
    double pingAt_ = kNever;
    /// Also while the handshake is under way, when there is nothing to ping yet.
    bool awaitingPong_ = true;
    boost::beast::flat_buffer frame_;
    std::vector<std::function<void()>> catchingUp_;
};

}  // namespace

void serveRelay(asio::ip::tcp::socket socket, const UpgradeRequest& request, Rooms& rooms,
                Connections& connections) {
    std::make_shared<RelaySession>(std::move(socket), rooms, connections)->accept(request);
}

}  // namespace tallowby::server
