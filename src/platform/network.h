#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/pending.h"

namespace tallowby {

/// Something with traffic in flight, which the network drives from the frame loop.
class NetworkUser {
public:
    virtual ~NetworkUser() = default;

    /// Moves the traffic on and delivers what has finished, without blocking.
    virtual void poll() = 0;
    /// Blocks until what is in flight has finished, for at most that much real time.
    virtual void settle(double patienceSeconds) = 0;
    /// The network has gone: everything in flight fails.
    virtual void cut() = 0;
};

/// Reachability, and the one switch through which the driver takes the network away.
class Network {
public:
    /// A game whose server is on this machine needs no connection to the outside.
    explicit Network(bool loopbackSuffices = true) : loopbackSuffices_(loopbackSuffices) {}

    bool reachable() const;

    bool switchedOff() const { return switchedOff_; }
    void setSwitchedOff(bool off);

    void add(NetworkUser& user);
    void remove(NetworkUser& user);
    void poll();
    void settle(double patienceSeconds);

private:
    void forEachUser(const std::function<void(NetworkUser&)>& visit);

    std::vector<NetworkUser*> users_;
    bool loopbackSuffices_;
    bool switchedOff_ = false;
};

class Pinger {
public:
    virtual ~Pinger() = default;

    /// Completes with the round trip in seconds; a host that stays silent never completes it.
    virtual Pending<double> ping(const std::string& host) = 0;
};

}  // namespace tallowby
