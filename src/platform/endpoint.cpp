/*
 * Turns HOST:PORT text and URLs into host, port and path, and tells loopback hosts from the rest.
 * HOST:PORT is cut at its last colon by hand, while URLs go through libcurl's parser one part at a
 * time. Both ways drop the brackets of an IPv6 host, and Endpoint::text puts them back. No name is
 * resolved here.
 */
#include "platform/endpoint.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "platform/text.h"

namespace tallowby {

namespace {

constexpr int kHighestPort = 65535;
constexpr int kDefaultWebPort = 80;

std::string withoutBrackets(std::string_view host) {
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    return std::string(bracketed ? host.substr(1, host.size() - 2) : host);
}

bool isHost(std::string_view text) {
    const std::string bare = withoutBrackets(text);
    // Without brackets no colon is allowed, so "::1:80" is refused: its host part would be "::1".
    // "[::1]:80" passes.
    const char* allowed = bare == text ? "abcdefghijklmnopqrstuvwxyz0123456789.-_" : "abcdef0123456789:.";
    return !bare.empty() && lowerCase(bare).find_first_not_of(allowed) == bare.npos;
}

/// Empty when the address has no such part.
std::string partOfUrl(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // The flag lets libcurl split URLs whose scheme it was not built to fetch, which "ws" may be.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    // The string belongs to the caller and needs curl_free; the return value is copied from it
    // first.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

}  // namespace

Endpoint Endpoint::parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    const int port = colon == text.npos ? -1 : parseInt(text.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > kHighestPort || !isHost(text.substr(0, colon))) {
        throw std::runtime_error(fmt::format("\"{}\" is not HOST:PORT", text));
    }
    return {withoutBrackets(text.substr(0, colon)), port};
}

std::string Endpoint::text() const {
    return host.find(':') == host.npos ? fmt::format("{}:{}", host, port)
                                       : fmt::format("[{}]:{}", host, port);
}

bool isLoopbackHost(std::string_view host) {
    const std::string name = lowerCase(host);
    in_addr address{};
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return name == "localhost" || name == "::1";
}

std::string hostOfUrl(const std::string& url) {
    return withoutBrackets(partOfUrl(url, CURLUPART_HOST));
}

std::optional<SocketAddress> socketAddressOf(const std::string& url) {
    if (partOfUrl(url, CURLUPART_SCHEME) != "ws") return std::nullopt;
    // libcurl gives a port only when the URL spells one out.
    const int port = parseInt(partOfUrl(url, CURLUPART_PORT)).value_or(kDefaultWebPort);
    return SocketAddress{{hostOfUrl(url), port}, partOfUrl(url, CURLUPART_PATH)};
}

}  // namespace tallowby
