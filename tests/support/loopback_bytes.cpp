/*
 * Moves bytes over loopback sockets through caller-owned strings: received bytes gather at the
 * back of one, and sent or complete ones leave from the front. A caller asks httpMessageSize
 * whether a whole message has gathered, then cuts it off with takeFront.
 */
#include "support/loopback_bytes.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <string_view>
#include <tuple>

namespace tallowby {
namespace {

constexpr std::string_view kLengthHeader = "\r\nContent-Length: ";
constexpr std::string_view kBlankLine = "\r\n\r\n";

}  // namespace

FileDescriptor withoutDelay(int socket) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return FileDescriptor(socket);
}

FileDescriptor connectToLoopback(std::uint16_t port) {
    FileDescriptor socket = withoutDelay(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    // A failure shows as a connection that has closed.
    std::ignore = ::connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

bool receiveSome(const FileDescriptor& socket, std::string& bytes) {
    char buffer[1 << 16];
    const ssize_t count = ::recv(socket.number(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (count > 0) bytes.append(buffer, count);
    // Zero means the other side has closed; EAGAIN only means that nothing has arrived yet, so the
    // connection still counts as open.
    return count > 0 || (count < 0 && errno == EAGAIN);
}

void sendSome(const FileDescriptor& socket, std::string& bytes) {
    if (bytes.empty()) return;
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
    // process. A failed send leaves the bytes as they were.
    const ssize_t count = ::send(socket.number(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count > 0) bytes.erase(0, count);
}

std::string takeFront(std::string& bytes, std::size_t count) {
    std::string front = bytes.substr(0, count);
    bytes.erase(0, count);
    return front;
}

std::size_t httpMessageSize(const std::string& bytes) {
    const std::size_t blankLine = bytes.find(kBlankLine);
    if (blankLine == bytes.npos) return 0;
    const std::size_t headSize = blankLine + kBlankLine.size();
    // Searches the head alone, so that a body containing the same words cannot set the length.
    // With a head of 40 bytes and a length of 5, the result stays 0 until 45 bytes are there.
    const std::size_t lengthAt = bytes.substr(0, headSize).find(kLengthHeader);
    const std::size_t bodySize =
        lengthAt == bytes.npos ? 0 : std::stoul(bytes.substr(lengthAt + kLengthHeader.size()));
    return bytes.size() < headSize + bodySize ? 0 : headSize + bodySize;
}

}  // namespace tallowby
