#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <memory>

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

    /// A reader this far behind is dropped.
    static constexpr std::size_t kMaxOutboxBytes = 4 * 1024 * 1024;

    explicit OutboxStream(Socket socket) : wire_(std::make_shared<Wire>(std::move(socket))) {}
    ~OutboxStream() { wire_->close(); }
    OutboxStream(const OutboxStream&) = delete;
    OutboxStream& operator=(const OutboxStream&) = delete;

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
    struct Wire : std::enable_shared_from_this<Wire> {
        explicit Wire(Socket connected) : socket(std::move(connected)) { socket.non_blocking(true); }

        void flush() {
            if (outbox.size() > kMaxOutboxBytes) close();
            if (waitingForRoom) return;

            ErrorCode error;
            while (outbox.size() > 0 && !error) outbox.consume(socket.write_some(outbox.data(), error));
            // After a failed write the socket stays open: the player's last frames may still be unread.
            if (error != boost::asio::error::would_block) return outbox.clear();

            waitingForRoom = true;
            socket.async_wait(Socket::wait_write, [self = shared_from_this()](ErrorCode) {
                self->waitingForRoom = false;
                self->flush();
            });
        }

        void close() {
            ErrorCode ignored;
            socket.close(ignored);
        }

        Socket socket;
        boost::beast::flat_buffer outbox;
        bool waitingForRoom = false;
    };

    template <class Handler>
    void succeed(Handler&& handler, auto... results) {
        boost::asio::post(get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                                           ErrorCode{}, results...));
    }

    std::shared_ptr<Wire> wire_;
};

}  // namespace tallowby::server
