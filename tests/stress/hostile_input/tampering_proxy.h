#pragma once

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "support/scripted_peer.h"

namespace tallowby {

/// Stands between one game and the server, and mutates what the server sends: the bodies of replies
/// and the relay's text frames. What the game sends passes untouched.
class TamperingProxy {
public:
    /// The subject of a frame. That of a reply is its request's first line.
    static constexpr std::string_view kRelay = "relay";

    /// Says which share of the messages on that subject to mutate.
    using Choice = std::function<float(std::string_view subject)>;

    TamperingProxy(const std::string& serverAddress, std::uint64_t seed);
    ~TamperingProxy();

    /// HOST:PORT.
    const std::string& address() const { return port_.address(); }

    void tamper(Choice choice);
    void stopTampering() { tamper({}); }
    int mutatedCount() const;
    /// The start of each mutated message, a line each.
    std::string diary() const;

private:
    struct Link;

    void serve(const std::stop_token& stop);
    /// False once either side has closed.
    bool passUp(Link& link);
    bool passDown(Link& link);
    /// Empty while the next message is incomplete.
    std::string takeReply(Link& link);
    std::string takeFrame(Link& link);
    std::string spoil(const std::string& subject, std::string message);

    const std::uint16_t serverPort_;
    const std::uint64_t seed_;
    const ScriptedPeer port_;

    mutable std::mutex mutex_;
    Choice choice_;
    std::map<std::string, std::uint32_t> countBySubject_;
    std::vector<std::string> diary_;

    std::jthread thread_;
};

}  // namespace tallowby
