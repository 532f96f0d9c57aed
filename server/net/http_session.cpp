#include "server/net/http_session.h"

#include <array>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "server/api/refusal.h"
#include "server/net/connections.h"
#include "server/net/relay_session.h"

namespace tallowby::server {
namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using boost::system::error_code;

Request::Method methodOf(http::verb verb) {
    if (verb == http::verb::get) return Request::Method::Get;
    return verb == http::verb::post ? Request::Method::Post : Request::Method::Other;
}

/// Each stage of a request has its own time limit: the head from the connection or the request's first
/// byte, the body from the end of the head, the reply until the client has taken it, and the quiet
/// between two requests. No limit runs while the server itself works on a request.
class HttpSession final : public Watched, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, const RequestHandler& handler, Rooms& rooms, Connections& connections)
        : Watched(connections), socket_(std::move(socket)), handler_(handler), rooms_(rooms) {}

    void readHead() {
        waitForPeer();
        expireIn(connections_.limits().headSeconds);
        startHead();
    }

private:
    /// The socket as the parser reads it, which notices the first bytes of a kept-alive request.
    class RequestStream {
    public:
        RequestStream(tcp::socket& socket, HttpSession& reader) : socket_(socket), reader_(reader) {}

        using executor_type = tcp::socket::executor_type;
        executor_type get_executor() { return socket_.get_executor(); }

        template <class Buffers, class Handler>
        void async_read_some(const Buffers& buffers, Handler&& handler) {
            socket_.async_read_some(buffers, [this, handler = std::forward<Handler>(handler)](
                                                 error_code error, std::size_t bytes) mutable {
                if (bytes > 0) reader_.onBytes();
                std::move(handler)(error, bytes);
            });
        }

    private:
        tcp::socket& socket_;
        HttpSession& reader_;
    };

    void close() override {
        error_code ignored;
        socket_.close(ignored);
    }

    void startHead() {
        parser_.emplace().body_limit(connections_.limits().maxBodyBytes);
        http::async_read_header(
            requests_, buffer_, *parser_,
            [self = shared_from_this()](error_code error, std::size_t) { self->onHead(error); });
    }

    /// A kept-alive connection may be quiet for longer than a request may take to arrive. The head is read
    /// at once, not waited for, so that the quiet costs no system call of its own, and its limit starts
    /// with the first bytes.
    void awaitNextRequest() {
        if (buffer_.size() > 0) return readHead();
        waitForPeer();
        expireIn(connections_.limits().idleSeconds);
        quiet_ = true;
        startHead();
    }

    void onBytes() {
        if (!std::exchange(quiet_, false)) return;
        waitForPeer();
        expireIn(connections_.limits().headSeconds);
    }

    /// The body is still to come: the wait on the peer goes on from the head's first byte.
    void onHead(error_code error) {
        if (error) return onRead(error);
        expireIn(connections_.limits().bodySeconds);
        http::async_read(requests_, buffer_, *parser_,
                         [self = shared_from_this()](error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(error_code error) {
        // Closed to make room after the read had finished, but before this ran.
        if (!socket_.is_open()) return;
        workForPeer();
        expireNever();
        if (error == http::error::end_of_stream) return;
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return write(Refusal(Code::TooLarge, "the request is too large").response(), false);
        }
        if (error) return write(Refusal(Code::Malformed, "the request is not HTTP").response(), false);

        auto message = parser_->release();
        if (boost::beast::websocket::is_upgrade(message))
            return serveRelay(std::move(socket_), message, rooms_, connections_);

        const Request request{methodOf(message.method()), std::string(message.target()),
                              std::move(message.body())};
        const bool keepAlive = message.keep_alive() && request.method != Request::Method::Other;
        handler_(request, [self = shared_from_this(), keepAlive](Response response) {
            self->write(std::move(response), keepAlive);
        });
    }

    void write(Response response, bool keepAlive) {
        if (!socket_.is_open()) return;
        waitForPeer();
        expireIn(connections_.limits().bodySeconds);
        response_ = {};
        response_.result(static_cast<unsigned>(response.status));
        response_.set(http::field::content_type, response.contentType);
        response_.keep_alive(keepAlive);
        response_.body() = std::move(response.body);
        response_.prepare_payload();
        http::async_write(socket_, response_,
                          [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                              if (error) return;
                              if (keepAlive) return self->awaitNextRequest();
                              self->linger();
                          });
    }

    /// Closing with bytes unread resets the connection, and the client may never see its refusal. So the
    /// rest is read and dropped until the client closes, while the first newcomer that needs the room
    /// takes it.
    void linger() {
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        lingerAfterLastReply();
        expireIn(connections_.limits().bodySeconds);
        discardTheRest();
    }

    void discardTheRest() {
        socket_.async_read_some(boost::asio::buffer(discarded_),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) self->discardTheRest();
                                });
    }

    tcp::socket socket_;
    RequestStream requests_{socket_, *this};
    /// Between two requests of a kept-alive connection, until the next one's first bytes.
    bool quiet_ = false;
    const RequestHandler& handler_;
    Rooms& rooms_;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::array<char, 4096> discarded_{};
};

}  // namespace

void serveHttp(tcp::socket socket, const RequestHandler& handler, Rooms& rooms, Connections& connections) {
    std::make_shared<HttpSession>(std::move(socket), handler, rooms, connections)->readHead();
}

}  // namespace tallowby::server
