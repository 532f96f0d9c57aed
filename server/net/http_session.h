#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "server/http.h"

namespace tallowby::server {

class Connections;
class Rooms;

/// Answers one connection's requests in turn, until it closes, stalls or upgrades to the relay.
void serveHttp(boost::asio::ip::tcp::socket socket, const RequestHandler& handler, Rooms& rooms,
               Connections& connections);

}  // namespace tallowby::server
