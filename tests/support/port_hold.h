#pragma once

#include <cstdint>

namespace tallowby {

/// Keeps a loopback port of a stopped server from going to another program, which a game that
/// still knows the port would then talk to. The port is bound, not listened on, so a connection to
/// it is refused at once, as to a server that is down.
class PortHold {
public:
    explicit PortHold(std::uint16_t port);
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

private:
    int socket_ = -1;
};

}  // namespace tallowby
