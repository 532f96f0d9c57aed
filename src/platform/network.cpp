/*
 * Answers whether requests can go out, and passes poll, settle and cut on to the registered users.
 * Users are held as plain pointers, so each must be removed before it is destroyed. Switching off
 * sets the flag first and cuts the users second, so a user that asks during its cut already finds
 * the network unreachable.
 */
#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

namespace tallowby {

namespace {

bool hasOutsideConnection() {
    ifaddrs* first = nullptr;
    // Where the system will not say, let the requests find out.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

bool Network::reachable() const {
    return !switchedOff_ && (loopbackSuffices_ || hasOutsideConnection());
}

void Network::setSwitchedOff(bool off) {
    switchedOff_ = off;
    if (off) forEachUser([](NetworkUser& user) { user.cut(); });
}

void Network::add(NetworkUser& user) {
    users_.push_back(&user);
}

void Network::remove(NetworkUser& user) {
    std::erase(users_, &user);
}

void Network::poll() {
    forEachUser([](NetworkUser& user) { user.poll(); });
}

void Network::settle(double patienceSeconds) {
    // Each user gets the full patience in turn: two users given 5 seconds may block for 10.
    forEachUser([&](NetworkUser& user) { user.settle(patienceSeconds); });
}

// What one user delivers may add or remove another.
void Network::forEachUser(const std::function<void(NetworkUser&)>& visit) {
    // The copy keeps the loop valid when a visit changes users_. The lookup compares addresses
    // only, so a user removed earlier in the round is never touched, and one added now waits for
    // the next round.
    for (NetworkUser* user : std::vector(users_)) {
        if (std::ranges::find(users_, user) != users_.end()) visit(*user);
    }
}

}  // namespace tallowby
