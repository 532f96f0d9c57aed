/*
 * Measures how long a local server takes to relay frames between the two players of each match.
 * The sockets are opened and paired once, before the timed loop. One thread then sends each burst
 * whole and reads it back on the opponents' sockets, comparing each read with the packet that was
 * sent.
 */
#include <sys/resource.h>

#include <deque>

#include "bench/rig.h"
#include "platform/json_object.h"
#include "server/wire.h"

namespace tallowby {
namespace {

// Must be even, since an opponent is found by flipping the lowest bit of the index, and a multiple
// of kBurst, or the last burst of a round would run past the list.
constexpr int kPlayers = 1000;
constexpr int kRounds = 50;
/// Frames in flight together. A real match sends one every few seconds, so 500 send about 200 a second.
constexpr int kBurst = 50;
constexpr std::size_t kBallPacketBytes = 300;

// Raises the soft limit to the hard one, which needs no privilege. It has to come before the
// sockets are opened.
void allowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Neighbours in the list are opponents.
std::deque<wire::WebSocket> pairPlayers(std::uint16_t port, const Settings& settings) {
    std::deque<wire::WebSocket> players;
    for (int user = 1; user <= kPlayers; ++user) {
        JsonObject body;
        body.add("appId", settings.integer("backend.appId"))
            .add("secretKey", settings.text("backend.secretKey"));
        body.add("clientId", players.emplace_back(port).clientId()).add("score", 1).add("catagory", 0);
        body.add("auto", true).add("userId", user);
        wire::Socket call(port);
        call.send(wire::requestText("POST", "/com/haldex/api/client/realtime/JoinClosest.php", body.text()));
        wire::readReply(call);
    }
    // Takes one message off each socket, so that the benchmark's own next() calls start at the
    // relayed packets.
    for (wire::WebSocket& player : players) player.next();
    return players;
}

std::string packet(int player, int number) {
    return JsonObject()
        .add("packetId", number)
        .add("from", player)
        .add("ball", std::string(kBallPacketBytes, '.'))
        .text();
}

/// The time reported is the 99th percentile, from the start of a frame's burst until it was read.
void RelayOf500Matches(benchmark::State& state) {
    allowManySockets();
    const TempFolder folder;
    const ManualClock clock;
    const Settings settings = Settings::packaged(Assets::packaged());
    const LocalServer server({.dataDir = folder.path(), .settings = settings, .clock = clock});
    std::deque<wire::WebSocket> players = pairPlayers(server.port(), settings);
    for (auto _ : state) {
        std::vector<double> delays;
        int wrong = 0;
        for (int frame = 0; frame < kPlayers * kRounds; frame += kBurst) {
            const int first = frame % kPlayers, number = frame / kPlayers;
            double elapsed = secondsFor([&] {
                for (int i = first; i < first + kBurst; ++i) players[i].send(packet(i, number));
            });
            for (int i = first; i < first + kBurst; ++i) {
                // The flipped bit maps 6 to 7 and 7 to 6. The time adds up over the burst, so a
                // later read also carries the sends and the reads before it.
                elapsed += secondsFor([&] { wrong += players[i ^ 1].next() != packet(i, number); });
                delays.push_back(elapsed);
            }
        }
        std::sort(delays.begin(), delays.end());
        // For 50,000 delays this is index 49,500 of the sorted list.
        state.SetIterationTime(delays[delays.size() * 99 / 100]);
        state.counters["frames"] = static_cast<double>(delays.size());
        state.counters["lost_or_reordered"] = wrong;
    }
}

BENCHMARK(RelayOf500Matches)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
