#include "support/port_hold.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tallowby {

PortHold::PortHold(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (socket_ < 0) return;
    // As the server binds it: a port with connections still in TIME_WAIT can be held too.
    const int on = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Should the port be gone already, the test goes on as it did without a hold.
    ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

PortHold::~PortHold() {
    if (socket_ >= 0) ::close(socket_);
}

}  // namespace tallowby
