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
class Watched {
public:
    explicit Watched(Connections& connections);
    virtual ~Watched();
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

protected:
    void expireIn(double seconds);
    void expireNever() { deadline_ = kNever; }
    /// Whether it may be closed to make room for a newcomer: only while it waits for a request.
    void setWaiting(bool waiting) { waiting_ = waiting; }

    /// Its deadline has passed. Closing the socket ends it: nothing may be destroyed from here.
    virtual void expire() { close(); }
    virtual void close() = 0;

    Connections& connections_;

private:
    friend class Connections;
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    double deadline_ = kNever;
    bool waiting_ = false;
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
class Connections {
public:
    Connections(const Clock& clock, const ServerLimits& limits, RelayMemory& relayMemory);

    const ServerLimits& limits() const { return limits_; }
    double now() const;
    RelayMemory& relayMemory() { return relayMemory_; }
    /// Ends the connections whose deadlines have passed.
    void sweep();

    /// Whether a newcomer may stay; at the cap, or at the number that the process has descriptors for,
    /// the connection that has waited longest for a request is closed to make room.
    bool makeRoom(std::size_t connectionsThatFit);
    /// Closes the connection that has waited longest for a request, if there is one.
    bool closeLongestWaiting();

private:
    friend class Watched;

    const Clock& clock_;
    const ServerLimits limits_;
    RelayMemory& relayMemory_;
    std::list<Watched*> open_;
    std::size_t shed_ = 0;
};

}  // namespace tallowby::server
