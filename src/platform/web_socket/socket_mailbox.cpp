/*
 * Passes frames, events and the state of the connection between a socket's thread and the frame
 * loop. Each public method takes the lock for itself, and enter, which expects it to be held,
 * wakes whoever waits for a change of phase. A connection goes from Idle through Connecting and
 * perhaps Open and Ending back to Idle, where ended puts it.
 */
#include "platform/web_socket/socket_mailbox.h"

#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <utility>

namespace tallowby {
namespace {

/// Changes whenever the kernel has taken in anything for the socket, its end included, whether or
/// not the socket's thread has woken up to it yet.
std::uint64_t incomingTraffic(const FileDescriptor& socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    getsockopt(socket.number(), IPPROTO_TCP, TCP_INFO, &info, &size);
    // The state fills the low byte and the byte count sits above it, so a change in either changes
    // the result.
    return info.tcpi_bytes_received << 8 | info.tcpi_state;
}

std::size_t weightOf(const std::string& frame) {
    // Counts the string object as well, so that a flood of empty frames still fills the queue.
    return sizeof frame + frame.size();
}

}  // namespace

SocketMailbox::News SocketMailbox::takeNews() {
    const std::lock_guard lock(mutex_);
    return {phase_ == Phase::Open, frames_.size(), std::exchange(events_, {})};
}

std::string SocketMailbox::takeFrame() {
    const std::lock_guard lock(mutex_);
    // There must be a frame waiting: front on an empty deque is undefined.
    std::string frame = std::move(frames_.front());
    frames_.pop_front();
    queuedBytes_ -= weightOf(frame);
    return frame;
}

bool SocketMailbox::isIdle() const {
    const std::lock_guard lock(mutex_);
    return phase_ == Phase::Idle;
}

void SocketMailbox::noteAttempt() {
    const std::lock_guard lock(mutex_);
    enter(Phase::Connecting);
}

void SocketMailbox::noteSent() {
    const std::lock_guard lock(mutex_);
    sentSincePing_ = true;
}

bool SocketMailbox::noteEnding() {
    const std::lock_guard lock(mutex_);
    if (phase_ == Phase::Idle) return false;
    enter(Phase::Ending);
    return true;
}

void SocketMailbox::awaitOutcome(double patienceSeconds) {
    std::unique_lock lock(mutex_);
    if (waitedInVain_) return;
    waitedInVain_ = !changed_.wait_for(lock, std::chrono::duration<double>(patienceSeconds),
                                       [this] { return phase_ == Phase::Idle || phase_ == Phase::Open; });
}

bool SocketMailbox::needsPing() {
    const std::lock_guard lock(mutex_);
    if (phase_ != Phase::Open || pongOwed_) return false;
    // Clearing the flag before the ping goes out lets a later send ask for another one.
    pongOwed_ = std::exchange(sentSincePing_, false) || incomingTraffic(socket_) != trafficAtPong_;
    return pongOwed_;
}

void SocketMailbox::awaitPong(double patienceSeconds) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(patienceSeconds), [this] { return !pongOwed_; });
}

void SocketMailbox::opened(int descriptor) {
    const std::lock_guard lock(mutex_);
    // The attempt may have been told to end while its handshake was finishing; it must not become
    // Open again.
    if (phase_ != Phase::Connecting) return;
    socket_ = FileDescriptor(fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    trafficAtPong_ = 0;
    wasOpen_ = true;
    events_.push_back({SocketEvent::Kind::Open, {}});
    enter(Phase::Open);
}

bool SocketMailbox::received(std::string frame) {
    const std::lock_guard lock(mutex_);
    // Frames that come in during an ending are dropped, yet true keeps the session reading until
    // the close arrives.
    if (phase_ != Phase::Open) return true;
    if (queuedBytes_ + weightOf(frame) > kMaxQueuedBytes) return false;
    queuedBytes_ += weightOf(frame);
    frames_.push_back(std::move(frame));
    return true;
}

void SocketMailbox::ponged() {
    const std::lock_guard lock(mutex_);
    trafficAtPong_ = incomingTraffic(socket_);
    pongOwed_ = false;
    changed_.notify_all();
}

void SocketMailbox::ended(std::string reason) {
    const std::lock_guard lock(mutex_);
    // phase_ may already be Ending here, so wasOpen_ is what tells a lost connection from a failed
    // attempt.
    const bool wasOpen = std::exchange(wasOpen_, false);
    events_.push_back({wasOpen ? SocketEvent::Kind::Close : SocketEvent::Kind::Error, std::move(reason)});
    // The kernel keeps the connection while a duplicate descriptor is open, so this one has to go
    // too.
    socket_ = FileDescriptor();
    pongOwed_ = false;
    enter(Phase::Idle);
}

void SocketMailbox::enter(Phase phase) {
    phase_ = phase;
    waitedInVain_ = false;
    changed_.notify_all();
}

}  // namespace tallowby
