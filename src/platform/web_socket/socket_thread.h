#pragma once

#include <memory>
#include <string>

#include "platform/web_socket/socket_mailbox.h"

namespace tallowby {

/// The thread behind one WebSocket. It takes its orders from the frame loop and answers through the
/// mailbox. It goes on reading while the game is paused, as a phone's socket does.
class SocketThread {
public:
    /// How long an ending socket waits for its last frames to go out and the server to answer.
    static constexpr double kLingerSeconds = 2;

    explicit SocketThread(const std::string& url);
    /// Closes, and waits for the thread.
    ~SocketThread();

    SocketMailbox& mailbox();

    /// One attempt to connect; only while the mailbox is idle.
    void attempt();
    void send(std::string text);
    /// Ends the socket after what has been sent, and then the thread.
    void close();
    bool hasFinished() const;

    // For the harness and the driver; these two block.
    /// Returns once the server has handled all that was sent, and all that it has sent is queued.
    void settle(double patienceSeconds);
    /// Drops the socket without a goodbye, and returns once the server has noticed.
    void cut();

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace tallowby
