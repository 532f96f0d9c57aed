#pragma once

#include <future>
#include <list>

#include "platform/clock.h"
#include "platform/network.h"

namespace tallowby {

/// Pings by ICMP echo. Where the system keeps that from ordinary users, it knocks on the host's
/// HTTPS port instead: a refusal proves the host to be there just as well as a welcome.
class SocketPinger final : public Pinger, private NetworkUser {
public:
    SocketPinger(const Clock& clock, Network& network);
    ~SocketPinger() override;

    Pending<double> ping(const std::string& host) override;

private:
    struct Ping {
        Pending<double>::Resolver resolver;
        double sentAt;
        std::future<bool> answered;
        bool waitedFor = false;
    };

    void poll() override;
    void settle(double patienceSeconds) override;
    void cut() override { pings_.clear(); }

    const Clock& clock_;
    Network& network_;
    std::list<Ping> pings_;
};

}  // namespace tallowby
