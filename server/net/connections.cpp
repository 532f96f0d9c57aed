#include "server/net/connections.h"

#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace tallowby::server {
namespace {

/// Descriptors that connections leave free: for the database, and for the sanitizers, which need one
/// to look at memory and take a failure to get one for a fault.
constexpr std::size_t kSpareDescriptors = 16;

std::size_t connectionsThatFit(std::size_t held) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    const std::size_t kept = held + kSpareDescriptors;
    return limit.rlim_cur > kept ? limit.rlim_cur - kept : 0;
}

}  // namespace

Watched::Watched(Connections& connections)
    : connections_(connections), place_(connections.open_.insert(connections.open_.end(), this)) {}

Watched::~Watched() {
    if (shed_) --connections_.shed_;
    connections_.open_.erase(place_);
}

void Watched::expireIn(double seconds) {
    deadline_ = connections_.now() + seconds;
}

void Watched::waitForPeer() {
    waitingSince_ = connections_.now();
}

Connections::Connections(const Clock& clock, const ServerLimits& limits, RelayMemory& relayMemory)
    : clock_(clock), limits_(limits), relayMemory_(relayMemory), cap_(limits.maxConnections) {}

void Connections::fitIntoDescriptorsLeft(std::size_t held) {
    cap_ = std::min(static_cast<std::size_t>(limits_.maxConnections), connectionsThatFit(held));
}

double Connections::now() const {
    return clock_.steadySeconds();
}

bool Connections::makeRoom() {
    if (open_.size() - shed_ < cap_) return true;
    return closeLongestWaiting();
}

bool Connections::closeLongestWaiting() {
    Watched* longest = nullptr;
    double longestSince = Watched::kNever;
    for (Watched* connection : open_) {
        if (connection->shed_) continue;
        const double since = connection->waitingSince();
        if (since < longestSince) {
            longest = connection;
            longestSince = since;
        }
    }
    if (!longest) return false;
    longest->workForPeer();
    longest->shed_ = true;
    ++shed_;
    longest->expireNever();
    longest->close();
    return true;
}

void Connections::sweep() {
    const double time = now();
    std::vector<Watched*> expired;
    for (Watched* connection : open_) {
        if (connection->deadline_ <= time) expired.push_back(connection);
    }
    for (Watched* connection : expired) {
        connection->expireNever();
        connection->expire();
    }
}

}  // namespace tallowby::server
