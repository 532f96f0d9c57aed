#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <thread>

#include "bench/rig.h"
#include "platform/json_object.h"
#include "server/wire.h"

namespace tallowby {
namespace {

constexpr int kGoodCalls = 500;
/// Connections that send half a request and then nothing.
constexpr int kStalled = 1000;
/// Peers that send bodies of one wide object, as large as the server takes.
constexpr int kWideSenders = 4;
constexpr std::size_t kWideBodyBytes = 60'000;
/// Pairs in which one floods the other, who never reads.
constexpr int kFloodingPairs = 100;
constexpr std::size_t kFloodFrameBytes = 16 * 1024;

void allowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string callText(const Settings& settings, std::string_view path, JsonObject fields) {
    JsonObject body;
    body.add("appId", settings.integer("backend.appId")).add("secretKey", settings.text("backend.secretKey"));
    std::string text = body.text();
    text.pop_back();
    text += ',' + fields.text().substr(1);
    return wire::requestText("POST", "/com/haldex/api/client/" + std::string(path) + ".php", text);
}

std::string wideBody(const Settings& settings) {
    std::string members;
    for (int member = 0; members.size() < kWideBodyBytes; ++member)
        members += '"' + std::to_string(member) + "\":0,";
    std::string text = callText(settings, "profile/GetProfile", JsonObject().add("userId", 1));
    const std::size_t open = text.find("{\"appId\"");
    text.insert(open + 1, members);
    return wire::requestText("POST", "/com/haldex/api/client/profile/GetProfile.php",
                             text.substr(text.find("\r\n\r\n") + 4));
}

/// One pair: the first of the two floods the second, who never reads.
std::pair<wire::WebSocket, wire::WebSocket>* pair(
    std::deque<std::pair<wire::WebSocket, wire::WebSocket>>& pairs, std::uint16_t port,
    const Settings& settings, int user) {
    auto& made = pairs.emplace_back(std::piecewise_construct, std::tuple(port), std::tuple(port));
    for (auto [socket, id] : {std::pair(&made.first, user), std::pair(&made.second, user + 1)}) {
        wire::Socket call(port);
        call.send(callText(settings, "realtime/JoinClosest",
                           JsonObject()
                               .add("clientId", socket->clientId())
                               .add("score", 1)
                               .add("catagory", 0)
                               .add("auto", true)
                               .add("userId", id)));
        wire::readReply(call);
    }
    made.first.next();
    made.second.socket().readSlowly();
    return &made;
}

/// The time reported is the 99th percentile of good calls made while peers stall connections, send
/// wide bodies and flood readers who never read, all at once.
void GoodCallsUnderAttack(benchmark::State& state) {
    allowManySockets();
    const TempFolder folder;
    const ManualClock clock;
    const Settings settings = Settings::packaged(Assets::packaged());
    const LocalServer server({.dataDir = folder.path(), .settings = settings, .clock = clock});
    const std::uint16_t port = server.port();

    std::deque<wire::Socket> stalled;
    for (int connection = 0; connection < kStalled; ++connection)
        stalled.emplace_back(port).send("POST / HTTP/1.1\r\n");
    std::deque<std::pair<wire::WebSocket, wire::WebSocket>> pairs;
    for (int index = 0; index < kFloodingPairs; ++index) pair(pairs, port, settings, 1000 + 2 * index);

    std::atomic<std::size_t> mostHeld = 0;
    std::vector<std::jthread> attackers;
    const std::string wide = wideBody(settings);
    for (int sender = 0; sender < kWideSenders; ++sender) {
        attackers.emplace_back([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                wire::Socket socket(port);
                socket.send(wide);
                wire::readReply(socket);
            }
        });
    }
    attackers.emplace_back([&](const std::stop_token& stop) {
        const std::string frame(kFloodFrameBytes, '.');
        while (!stop.stop_requested()) {
            for (auto& [flooder, reader] : pairs) flooder.send(frame);
            mostHeld = std::max(mostHeld.load(), server.relayBytesHeld());
        }
    });

    const std::string good =
        callText(settings, "profile/WelcomeAPI", JsonObject().add("mode", "Guest").add("userId", 7));
    for (auto _ : state) {
        std::vector<double> delays;
        for (int call = 0; call < kGoodCalls; ++call) {
            delays.push_back(secondsFor([&] {
                wire::Socket socket(port);
                socket.send(good);
                if (wire::readReply(socket).status != 200) state.SkipWithError("a good call was refused");
            }));
        }
        std::sort(delays.begin(), delays.end());
        state.SetIterationTime(delays[delays.size() * 99 / 100]);
        state.counters["relay_MiB"] = static_cast<double>(mostHeld) / (1 << 20);
    }
    for (auto& attacker : attackers) attacker.request_stop();
    // A flooder may wait on a full socket: the readers' ends go first.
    for (auto& [flooder, reader] : pairs) reader.socket().close();
}

BENCHMARK(GoodCallsUnderAttack)->Apply(runOnce);

constexpr int kLoweredCap = 40;
constexpr int kGoodCallsEachKind = 500;

/// The time reported is the 99th percentile of good calls made while a crowd of twice the lowered cap
/// holds it, for the worst of the kinds of bad connection; "served" is the share of good calls answered
/// for the worst of them.
void GoodCallsWhileACrowdHoldsTheCap(benchmark::State& state) {
    allowManySockets();
    const TempFolder folder;
    const ManualClock clock;
    Settings settings = Settings::packaged(Assets::packaged());
    settings.overlay(R"({"serverLimits": {"maxConnections": 40}})");
    const LocalServer server({.dataDir = folder.path(), .settings = settings, .clock = clock});
    const std::uint16_t port = server.port();
    const std::string good =
        callText(settings, "profile/WelcomeAPI", JsonObject().add("mode", "Guest").add("userId", 7));

    for (auto _ : state) {
        double worstDelay = 0;
        double leastServed = 1;
        for (const wire::BadConnection& kind : wire::badConnections()) {
            const wire::Crowd crowd(port, kind, kLoweredCap);
            crowd.awaitHold();
            std::vector<double> delays;
            int served = 0;
            for (int call = 0; call < kGoodCallsEachKind; ++call) {
                bool answered = false;
                const double delay = secondsFor([&] {
                    try {
                        wire::Socket socket(port);
                        socket.send(good);
                        answered = wire::readReply(socket).status == 200;
                    } catch (const std::runtime_error&) {
                        return;
                    }
                });
                // A call that was not answered was not answered quickly either.
                delays.push_back(answered ? delay : std::numeric_limits<double>::infinity());
                served += answered ? 1 : 0;
            }
            std::sort(delays.begin(), delays.end());
            const double delay = delays[delays.size() * 99 / 100];
            state.counters[kind.what] = delay * 1000;
            worstDelay = std::max(worstDelay, delay);
            leastServed = std::min(leastServed, static_cast<double>(served) / kGoodCallsEachKind);
        }
        state.SetIterationTime(worstDelay);
        state.counters["served"] = leastServed;
    }
}

BENCHMARK(GoodCallsWhileACrowdHoldsTheCap)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
