#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace tallowby::server {

class Connections;
class Rooms;

using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// Completes the WebSocket handshake and keeps the socket connected to the rooms until it ends.
void serveRelay(boost::asio::ip::tcp::socket socket, const UpgradeRequest& request, Rooms& rooms,
                Connections& connections);

}  // namespace tallowby::server
