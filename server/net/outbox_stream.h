#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <memory>

#include "server/net/connections.h"

namespace tallowby::server {

/// A socket whose writes always complete at once: what the kernel will not take waits in an outbox.
///
/// Under a WebSocket it makes sending a plain call, and puts frames, notices and pongs on the wire
/// in the order they were caused. With a queue above the WebSocket, a pong would overtake frames.
class OutboxStream {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using ErrorCode = boost::system::error_code;
    using executor_type = Socket::executor_type;

    OutboxStream(Socket socket, RelayMemory& memory, std::size_t queueCap)
        : wire_(std::make_shared<Wire>(std::move(socket), memory)), queueCap_(queueCap) {}
    ~OutboxStream() { wire_->close(); }
    OutboxStream(const OutboxStream&) = delete;
    OutboxStream& operator=(const OutboxStream&) = delete;

    /// Whether this much more may wait for the reader, within its own share and the relay's.
    bool hasRoomFor(std::size_t bytes) const {
        const std::size_t queued = wire_->outbox.size();
        return queued + bytes <= queueCap_ && wire_->memory.held + bytes <= wire_->memory.cap;
    }
    void close() { wire_->close(); }

    executor_type get_executor() { return wire_->socket.get_executor(); }

    std::size_t read_some(const auto& buffers) { return wire_->socket.read_some(buffers); }
    std::size_t read_some(const auto& buffers, ErrorCode& error) {
        return wire_->socket.read_some(buffers, error);
    }

    template <class Handler>
    void async_read_some(const auto& buffers, Handler&& handler) {
        wire_->socket.async_read_some(buffers, std::forward<Handler>(handler));
    }

    std::size_t write_some(const auto& buffers) {
        auto& outbox = wire_->outbox;
        const std::size_t size = boost::asio::buffer_size(buffers);
        outbox.commit(boost::asio::buffer_copy(outbox.prepare(size), buffers));
        wire_->flush();
        return size;
    }

    std::size_t write_some(const auto& buffers, ErrorCode& error) {
        error = {};
        return write_some(buffers);
    }

    template <class Handler>
    void async_write_some(const auto& buffers, Handler&& handler) {
        succeed(std::forward<Handler>(handler), write_some(buffers));
    }

    /// Beast's hooks for the end of a connection. They do not wait for the other side to close.
    friend void beast_close_socket(OutboxStream& stream) { stream.wire_->close(); }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type, OutboxStream& stream, Handler&& handler) {
        stream.succeed(std::forward<Handler>(handler));
    }

private:
    /// What an empty outbox keeps: enough for the frames of a match.
    static constexpr std::size_t kKeptCapacity = 64 * 1024;

    struct Wire : std::enable_shared_from_this<Wire> {
        Wire(Socket connected, RelayMemory& shared) : socket(std::move(connected)), memory(shared) {
            socket.non_blocking(true);
        }
        ~Wire() { forget(); }

        void flush() {
            if (!waitingForRoom) write();
            account();
        }

        void write() {
            ErrorCode error;
            while (outbox.size() > 0 && !error) outbox.consume(socket.write_some(outbox.data(), error));
            // After a failed write the socket stays open: the player's last frames may still be unread.
            if (error != boost::asio::error::would_block) return forget();

            waitingForRoom = true;
            socket.async_wait(Socket::wait_write, [self = shared_from_this()](ErrorCode) {
                self->waitingForRoom = false;
                self->flush();
            });
        }

        void close() {
            ErrorCode ignored;
            socket.close(ignored);
            forget();
        }

        /// A drained outbox gives back what a reader that was behind made it take.
        void forget() {
            outbox.clear();
            if (outbox.capacity() > kKeptCapacity) outbox.shrink_to_fit();
            account();
        }

        void account() {
            memory.held -= accounted;
            accounted = outbox.size();
            memory.held += accounted;
        }

        Socket socket;
        RelayMemory& memory;
        boost::beast::flat_buffer outbox;
        std::size_t accounted = 0;
        bool waitingForRoom = false;
    };

    template <class Handler>
    void succeed(Handler&& handler, auto... results) {
        boost::asio::post(get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                                           ErrorCode{}, results...));
    }

    std::shared_ptr<Wire> wire_;
    std::size_t queueCap_;
};

}  // namespace tallowby::server
