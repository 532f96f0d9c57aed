#pragma once

#include <atomic>
#include <cstddef>
#include <limits>
#include <list>

#include "server/net/limits.h"

namespace tallowby {
class Clock;
}

namespace tallowby::server {

class Connections;

/// One open connection, as the listener keeps count of it. Its deadline is on the server's clock.
///
/// At the cap, a newcomer takes the room of the connection that has waited longest on its peer: for a
/// request's head or body, for the peer to take a reply, or for a seat in a room. One that has had its
/// last reply, as a refusal is, goes before all of them; one that the server works for, or that holds a
/// seat, never.
class Watched {
public:
    explicit Watched(Connections& connections);
    virtual ~Watched();
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

protected:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void expireIn(double seconds);
    void expireAt(double time) { deadline_ = time; }
    void expireNever() { deadline_ = kNever; }

    /// From now on it waits on its peer, and may make room for a newcomer.
    void waitForPeer();
    /// The server works for it: it keeps its room.
    void workForPeer() { waitingSince_ = kNever; }
    /// It has had its last reply, a refusal perhaps, and only lingers for the peer to read it: the first
    /// to make room.
    void lingerAfterLastReply() { waitingSince_ = -kNever; }
    /// Since when it has waited on its peer, or kNever while it keeps its room.
    virtual double waitingSince() const { return waitingSince_; }

    /// Its deadline has passed. Closing the socket ends it: nothing may be destroyed from here.
    virtual void expire() { close(); }
    virtual void close() = 0;

    Connections& connections_;

private:
    friend class Connections;

    double deadline_ = kNever;
    double waitingSince_ = kNever;
    /// Closed to make room: it no longer counts, though its handlers have yet to run.
    bool shed_ = false;
    std::list<Watched*>::iterator place_;
};

/// What the relay holds, for all its readers that are behind.
struct RelayMemory {
    std::size_t cap = 0;
    std::atomic<std::size_t> held = 0;
};

/// Every open connection of the listener: the cap on their number, and the deadlines that end them.
/// Used on the listener's thread only. It and the relay's memory must outlive every connection.
///
/// The cap is the lower of the setting and the descriptors that the process has left for connections
/// once it keeps a few spare. Should other code take those, a failed accept makes room as the cap does.
class Connections {
public:
    Connections(const Clock& clock, const ServerLimits& limits, RelayMemory& relayMemory);
    /// Lowers the cap to the descriptors that the process has left beside the `held` ones, which it holds
    /// without any connection.
    void fitIntoDescriptorsLeft(std::size_t held);

    const ServerLimits& limits() const { return limits_; }
    double now() const;
    RelayMemory& relayMemory() { return relayMemory_; }
    /// Ends the connections whose deadlines have passed.
    void sweep();

    /// Whether a newcomer may stay; at the cap, the connection that has waited longest makes room.
    bool makeRoom();
    /// Accepting failed for want of a descriptor: makes room as at the cap. False when none can.
    bool makeRoomForLackOfDescriptors() { return closeLongestWaiting(); }

private:
    friend class Watched;

    bool closeLongestWaiting();

    const Clock& clock_;
    const ServerLimits limits_;
    RelayMemory& relayMemory_;
    std::size_t cap_;
    std::list<Watched*> open_;
    std::size_t shed_ = 0;
};

}  // namespace tallowby::server
