/*
 * Relays bytes between a game and the server on one thread, which polls the sockets of all links
 * and rebuilds the server's stream message by message. Bytes from the game go up as they came, and
 * only the request line is noted, to name the reply. Bytes from the server wait until a whole
 * reply or frame is there, may be mutated, and go down with a corrected length. The test's thread
 * sets the choice and reads the diary under the same mutex that the mutation takes.
 */
#include "stress/hostile_input/tampering_proxy.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include "multiplayer/packets/packets.h"
#include "platform/codecs.h"
#include "platform/endpoint.h"
#include "support/loopback_bytes.h"
#include "support/mutator.h"

namespace tallowby {
namespace {

constexpr int kPollMillis = 20;
constexpr std::size_t kDiaryWidth = 400;
constexpr std::string_view kLengthHeader = "Content-Length: ";
constexpr char kWholeTextFrame = '\x81';
/// In a frame's second byte: the length follows in two bytes, or in eight.
constexpr std::size_t kShortLength = 126;
constexpr std::size_t kLongLength = 127;

// Builds an unmasked frame, as servers send them, with the length's high byte first. A payload of
// 200 bytes is past the short form, so it gets the mark 126 and two bytes, 0 and 200; one of 70000
// gets 127 and eight bytes.
std::string textFrame(const std::string& payload) {
    const int width = payload.size() < kShortLength ? 0 : payload.size() <= UINT16_MAX ? 2 : 8;
    const std::size_t mark = width == 0 ? payload.size() : width == 2 ? kShortLength : kLongLength;
    std::string head{kWholeTextFrame, static_cast<char>(mark)};
    for (int byte = width - 1; byte >= 0; --byte) head += static_cast<char>(payload.size() >> 8 * byte);
    return head + payload;
}

/// Most packets keep their number and kind, without which the game would not look at the rest.
std::string mutated(std::string message, std::uint64_t seed) {
    // Without the key the search for the comma starts past the end and finds nothing, so the
    // message is mutated whole, as is one seed in eight.
    const std::size_t fieldsAt = message.find(',', message.find(kMessageIdKey));
    if (fieldsAt == message.npos || seed % 8 == 0) return Mutator(seed).mutate(std::move(message));
    // Gives the fields after the first comma a brace of their own, so the mutator sees a complete
    // object, and takes the brace off again if it survived. Of {"id":7,"a":1} the part {"a":1} is
    // mutated and {"id":7, stays.
    const std::string fields = Mutator(seed).mutate('{' + message.substr(fieldsAt + 1));
    return message.substr(0, fieldsAt + 1) + fields.substr(fields.starts_with('{'));
}

}  // namespace

// One connection of the game and its counterpart to the server. Bytes from the server stay in
// fromServer until they make a whole message, which then moves to toGame.
struct TamperingProxy::Link {
    FileDescriptor game;
    FileDescriptor server;
    std::string toServer{};
    std::string fromServer{};
    std::string toGame{};
    /// Of the request that awaits its reply.
    std::string requestLine{};
    bool isRelay = false;
};

TamperingProxy::TamperingProxy(const std::string& serverAddress, std::uint64_t seed)
    : serverPort_(static_cast<std::uint16_t>(Endpoint::parse(serverAddress).port)),
      seed_(seed),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

// The thread is the last member, so it is destroyed first: it is asked to stop and joined while
// the port, the mutex and the diary still exist. The poll's timeout bounds how long it takes to
// notice.
TamperingProxy::~TamperingProxy() = default;

void TamperingProxy::tamper(Choice choice) {
    const std::scoped_lock lock(mutex_);
    choice_ = std::move(choice);
}

int TamperingProxy::mutatedCount() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(diary_.size());
}

std::string TamperingProxy::diary() const {
    const std::scoped_lock lock(mutex_);
    return fmt::format("{}\n", fmt::join(diary_, "\n"));
}

void TamperingProxy::serve(const std::stop_token& stop) {
    std::list<Link> links;
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched{{port_.listener().number(), POLLIN, 0}};
        const auto watch = [&](const FileDescriptor& socket, const std::string& unsent) {
            // While bytes for a socket are unsent, waits for room to write them instead of for
            // more to read.
            watched.push_back({socket.number(), static_cast<short>(unsent.empty() ? POLLIN : POLLOUT), 0});
        };
        for (const Link& link : links) {
            watch(link.game, link.toGame);
            watch(link.server, link.toServer);
        }
        ::poll(watched.data(), watched.size(), kPollMillis);

        // Tries every link after each poll, whichever socket woke it. A link goes as soon as its
        // game has closed, without a look at the server's side.
        links.remove_if([this](Link& link) { return !passUp(link) || !passDown(link); });
        // Accepts only when the listener has reported something, as the call could otherwise block
        // and hold up every link.
        if (watched.front().revents == 0) continue;
        const int game = ::accept4(port_.listener().number(), nullptr, nullptr, SOCK_CLOEXEC);
        links.push_back({withoutDelay(game), connectToLoopback(serverPort_)});
    }
}

bool TamperingProxy::passUp(Link& link) {
    const bool isOpen = receiveSome(link.game, link.toServer);
    // Must come before the sending, which takes the bytes out of the buffer. Once taken, the line
    // stays until its reply clears it, so a kept connection names each request anew.
    if (link.requestLine.empty()) link.requestLine = link.toServer.substr(0, link.toServer.find('\r'));
    sendSome(link.server, link.toServer);
    return isOpen;
}

bool TamperingProxy::passDown(Link& link) {
    const bool isOpen = receiveSome(link.server, link.fromServer);
    // One read may bring several messages, or the reply that opens the relay together with its
    // first frames, so the kind is looked up again for each.
    for (;;) {
        const std::string message = link.isRelay ? takeFrame(link) : takeReply(link);
        if (message.empty()) break;
        link.toGame += message;
    }
    sendSome(link.game, link.toGame);
    // After the server has closed, the link stays until the game has been sent what was already
    // finished.
    return isOpen || !link.toGame.empty();
}

std::string TamperingProxy::takeReply(Link& link) {
    std::string& bytes = link.fromServer;
    const std::size_t blankLine = bytes.find("\r\n\r\n");
    if (blankLine == bytes.npos) return {};
    const std::size_t headSize = blankLine + 4;
    link.isRelay = bytes.starts_with("HTTP/1.1 101");
    // A switch of protocol has no body, so its head passes as it is, and whatever follows on this
    // link is read as frames.
    if (link.isRelay) return takeFront(bytes, headSize);

    const std::size_t lengthAt = bytes.find(kLengthHeader) + kLengthHeader.size();
    const std::size_t length = std::stoul(bytes.substr(lengthAt, headSize - lengthAt));
    if (bytes.size() < headSize + length) return {};
    std::string head = takeFront(bytes, headSize);
    const std::string body = spoil(std::exchange(link.requestLine, {}), takeFront(bytes, length));
    // The mutated body may differ in size, so the old digits are replaced: for a body cut from 120
    // bytes to 95, "120" becomes "95". The offset still holds, since the head was the front of the
    // buffer.
    return head.replace(lengthAt, std::to_string(length).size(), std::to_string(body.size())) + body;
}

std::string TamperingProxy::takeFrame(Link& link) {
    std::string& bytes = link.fromServer;
    if (bytes.size() < 2) return {};
    const auto byteAt = [&](std::size_t at) -> std::size_t { return static_cast<unsigned char>(bytes[at]); };
    const std::size_t headSize = byteAt(1) == kLongLength ? 10 : byteAt(1) == kShortLength ? 4 : 2;
    if (bytes.size() < headSize) return {};
    std::size_t length = headSize == 2 ? byteAt(1) : 0;
    // The extended length arrives high byte first: after a mark of 126, the bytes 1 and 44 make 1
    // * 256 + 44 = 300.
    for (std::size_t at = 2; at < headSize; ++at) length = length << 8 | byteAt(at);
    if (bytes.size() < headSize + length) return {};

    std::string frame = takeFront(bytes, headSize + length);
    // Control frames and pieces of a split message pass untouched.
    if (frame.front() != kWholeTextFrame) return frame;
    return textFrame(spoil(std::string(kRelay), frame.substr(headSize)));
}

std::string TamperingProxy::spoil(const std::string& subject, std::string message) {
    const std::scoped_lock lock(mutex_);
    // Counted by subject, so that a seed does the same whichever of two replies comes first.
    const std::uint64_t seed = seed_ << 32 ^ (crc32Of(subject) + ++countBySubject_[subject]);
    // The choice runs with the mutex held, so it must not call back into the proxy. The draw uses
    // the inverted seed, to keep it apart from the mutation's own. With a share of 0.3, a draw of
    // 0.2 mutates and one of 0.3 does not.
    if (!choice_ || Random(~seed).between(0, 1) >= choice_(subject)) return message;
    message = mutated(std::move(message), seed);
    diary_.push_back(fmt::format("    {}: {}", subject, message.substr(0, kDiaryWidth)));
    return message;
}

}  // namespace tallowby
