#pragma once

#include <atomic>
#include <list>
#include <string>
#include <thread>

#include "support/scripted_peer.h"

namespace tallowby {

/// Stands between a game and the server's HTTP calls, and can answer one call in the server's place:
/// a backend that refuses it. Every other request, and that one while it is let through, reaches
/// the server and its reply the game.
class RefusingProxy {
public:
    /// `path` is that call's, as it stands in the request's first line.
    RefusingProxy(const std::string& serverAddress, std::string path, std::string refusal);
    ~RefusingProxy();

    std::string url() const { return port_.url(); }

    void refuse(bool refusing) { refusing_ = refusing; }
    /// The requests for the call that have arrived, refused or not.
    int requestCount() const { return requestCount_; }

private:
    struct Link;

    void serve(const std::stop_token& stop);
    /// False once either side has closed.
    bool pass(Link& link);

    const std::uint16_t serverPort_;
    const std::string path_;
    const std::string refusal_;
    const ScriptedPeer port_;
    std::atomic<bool> refusing_ = true;
    std::atomic<int> requestCount_ = 0;
    std::jthread thread_;
};

}  // namespace tallowby
