#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tallowby {

struct SocketEvent {
    /// An open socket ends with Close; an attempt that never opened, with Error.
    enum class Kind { Open, Close, Error };

    Kind kind;
    std::string reason;
};

/// All that a socket's thread and the frame loop share, behind one lock.
class SocketMailbox {
public:
    /// The game takes one frame per frame, so a peer can send faster than it reads.
    static constexpr std::size_t kMaxQueuedBytes = 16 << 20;

    struct News {
        bool isOpen;
        std::size_t framesWaiting;
        std::vector<SocketEvent> events;
    };

    // From the frame loop.
    News takeNews();
    /// The oldest of those that the news has counted.
    std::string takeFrame();
    bool isIdle() const;
    void noteAttempt();
    void noteSent();
    /// The socket is about to end. False when there is none.
    bool noteEnding();

    /// Waits for an attempt or an ending under way. A server that stays silent is waited for once.
    void awaitOutcome(double patienceSeconds);
    /// True, and a pong is then owed, when anything has moved on the open socket since the last pong.
    bool needsPing();
    void awaitPong(double patienceSeconds);

    // From the socket's thread.
    void opened(int descriptor);
    /// False when the queue is full.
    [[nodiscard]] bool received(std::string frame);
    void ponged();
    void ended(std::string reason);

private:
    enum class Phase { Idle, Connecting, Open, Ending };

    void enter(Phase phase);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Phase phase_ = Phase::Idle;
    std::deque<std::string> frames_;
    std::size_t queuedBytes_ = 0;
    std::vector<SocketEvent> events_;

    /// A duplicate of the open socket, through which the frame loop asks the kernel about it.
    FileDescriptor socket_;
    std::uint64_t trafficAtPong_ = 0;
    bool wasOpen_ = false;
    bool sentSincePing_ = false;
    bool pongOwed_ = false;
    bool waitedInVain_ = false;
};

}  // namespace tallowby
