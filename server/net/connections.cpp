#include "server/net/connections.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace tallowby::server {

Watched::Watched(Connections& connections)
    : connections_(connections), place_(connections.open_.insert(connections.open_.end(), this)) {}

Watched::~Watched() {
    if (shed_) --connections_.shed_;
    connections_.open_.erase(place_);
}

void Watched::expireIn(double seconds) {
    deadline_ = connections_.now() + seconds;
}

Connections::Connections(const Clock& clock, const ServerLimits& limits, RelayMemory& relayMemory)
    : clock_(clock), limits_(limits), relayMemory_(relayMemory) {}

double Connections::now() const {
    return clock_.steadySeconds();
}

bool Connections::makeRoom(std::size_t connectionsThatFit) {
    const std::size_t cap = std::min(static_cast<std::size_t>(limits_.maxConnections), connectionsThatFit);
    if (open_.size() - shed_ < cap) return true;
    return closeLongestWaiting();
}

bool Connections::closeLongestWaiting() {
    Watched* longest = nullptr;
    for (Watched* connection : open_) {
        if (connection->waiting_ && (!longest || connection->deadline_ < longest->deadline_))
            longest = connection;
    }
    if (!longest) return false;
    longest->waiting_ = false;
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
