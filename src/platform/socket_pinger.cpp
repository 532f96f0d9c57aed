/*
 * Measures how long a host takes to answer without holding up the caller of ping. Each ping starts
 * a detached thread that looks the name up and tries an echo or a knock, while pings_ keeps the
 * future of its verdict. poll turns finished futures into round trips, settle may block for them,
 * and cut forgets them. The thread owns a copy of the host name and hands back just a bool, so it
 * can outlive the pinger.
 */
#include "platform/socket_pinger.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <thread>

#include "platform/files.h"
#include "platform/patience.h"

namespace tallowby {

namespace {

constexpr const char* kKnockPort = "443";
/// Longer than any caller waits.
constexpr int kGiveUpMillis = 5000;
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

bool waitFor(const FileDescriptor& socket, short event) {
    pollfd watched{socket.number(), event, 0};
    return ::poll(&watched, 1, kGiveUpMillis) == 1;
}

bool answersEcho(const FileDescriptor& socket, const addrinfo& host) {
    // The kernel fills in the identifier and the checksum, and passes on only this echo's reply.
    icmphdr echo{};
    echo.type = host.ai_family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
    return ::sendto(socket.number(), &echo, sizeof echo, 0, host.ai_addr, host.ai_addrlen) > 0 &&
           waitFor(socket, POLLIN) && ::recv(socket.number(), &echo, sizeof echo, 0) > 0;
}

bool answersKnock(const addrinfo& host) {
    const FileDescriptor socket(::socket(host.ai_family, SOCK_STREAM | kSocketFlags, 0));
    int error = ::connect(socket.number(), host.ai_addr, host.ai_addrlen) == 0 ? 0 : errno;
    // A non-blocking connect is usually still under way here. Once the socket turns writable,
    // SO_ERROR holds the outcome; after a timeout error stays EINPROGRESS and the host counts as
    // silent.
    if (error == EINPROGRESS && waitFor(socket, POLLOUT)) {
        socklen_t size = sizeof error;
        ::getsockopt(socket.number(), SOL_SOCKET, SO_ERROR, &error, &size);
    }
    return error == 0 || error == ECONNREFUSED;
}

/// Blocks, in the name lookup for as long as the resolver pleases.
bool answers(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* host = nullptr;
    if (getaddrinfo(name.c_str(), kKnockPort, &wanted, &host) != 0) return false;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(host, freeaddrinfo);

    const int protocol = host->ai_family == AF_INET ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6};
    const FileDescriptor icmp(::socket(host->ai_family, SOCK_DGRAM | kSocketFlags, protocol));
    // The knock is for a system that refuses the ICMP socket; an echo that goes unanswered is not
    // followed by a knock.
    return icmp ? answersEcho(icmp, *host) : answersKnock(*host);
}

}  // namespace

SocketPinger::SocketPinger(const Clock& clock, Network& network) : clock_(clock), network_(network) {
    network_.add(*this);
}

SocketPinger::~SocketPinger() {
    network_.remove(*this);
}

Pending<double> SocketPinger::ping(const std::string& host) {
    Pending<double> roundTrip;
    if (network_.switchedOff()) return roundTrip;

    std::packaged_task<bool()> attempt([host] { return answers(host); });
    // The clock is read before the thread starts, so the lookup is part of the round trip.
    pings_.push_back({roundTrip.resolver(), clock_.steadySeconds(), attempt.get_future()});
    // A lookup cannot be interrupted, so the thread shares nothing with the game and is never joined.
    std::thread(std::move(attempt)).detach();
    return roundTrip;
}

void SocketPinger::poll() {
    pings_.remove_if([this](Ping& ping) {
        if (ping.answered.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return ping.resolver.abandoned();
        }
        // A host that did not answer leaves the list without a call to resolve.
        if (ping.answered.get()) ping.resolver.resolve(clock_.steadySeconds() - ping.sentAt);
        return true;
    });
}

void SocketPinger::settle(double patienceSeconds) {
    if (pings_.empty()) return;
    const Patience patience(patienceSeconds);
    for (Ping& ping : pings_) {
        // Each ping is waited for at most once, so a silent host does not slow later calls.
        if (std::exchange(ping.waitedFor, true)) continue;
        ping.answered.wait_for(std::chrono::milliseconds(patience.millisLeft()));
    }
}

}  // namespace tallowby
