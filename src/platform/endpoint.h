#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

struct Endpoint {
    /// A name or an address; an IPv6 address is held without its brackets.
    std::string host;
    int port = 0;

    /// Reads HOST:PORT. Throws, with a line fit to show the player, on anything else.
    static Endpoint parse(std::string_view text);
    std::string text() const;
};

struct SocketAddress {
    Endpoint server;
    std::string path;
};

/// The parts of a "ws" address; nothing for any other text.
std::optional<SocketAddress> socketAddressOf(const std::string& url);

/// Whether the name or address is this machine's own.
bool isLoopbackHost(std::string_view host);
/// The host of an address of any scheme; empty when it has none.
std::string hostOfUrl(const std::string& url);

}  // namespace tallowby
