#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "support/scripted_peer.h"

namespace tallowby {

/// Stands between a game and the server's HTTP calls, and can fail one call in the server's way:
/// a backend that refuses it, or answers it with anything else, a server that applies it and never
/// gets its reply out, or one that cannot be reached. Every other request, and that one while it is
/// let through, reaches the server and its reply the game. The empty path stands for every call.
class RefusingProxy {
public:
    enum class Failure {
        /// Answers with the text given, in the server's place.
        Answer,
        /// Hands the call to the server, then drops its reply and the connection.
        LoseReply,
        /// Drops the connection at once, as a server that is not there does.
        Cut,
        /// Holds the call in flight, and hands it to the server once no longer refused.
        Hold,
    };

    /// `path` is that call's, as it stands in the request's first line.
    RefusingProxy(const std::string& serverAddress, std::string path, std::string refusal);
    ~RefusingProxy();

    std::string url() const { return port_.url(); }

    void refuse(bool refusing) { refusing_ = refusing; }
    /// From now on the call fails so while refused; an answer comes with that HTTP status.
    void failWith(Failure failure, std::string answer = {}, int status = 200);
    /// The next calls, that many, reach the server even while refused.
    void letThrough(int calls);
    /// The requests for the call that have arrived, refused or not.
    int requestCount() const { return requestCount_; }

private:
    struct Link;

    void serve(const std::stop_token& stop);
    /// False once either side has closed.
    bool pass(Link& link);

    const std::uint16_t serverPort_;
    const std::string path_;
    std::mutex mutex_;
    Failure failure_ = Failure::Answer;
    std::string refusal_;
    int status_ = 200;
    int letThrough_ = 0;
    const ScriptedPeer port_;
    std::atomic<bool> refusing_ = true;
    std::atomic<int> requestCount_ = 0;
    std::jthread thread_;
};

}  // namespace tallowby
