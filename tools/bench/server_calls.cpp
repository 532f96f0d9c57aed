#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "bench/rig.h"
#include "platform/json_object.h"
#include "server/wire.h"
#include "support/child_process.h"

namespace tallowby {
namespace {

/// A server that many have played on: its copies then take some milliseconds each.
constexpr int kAccounts = 5000;
constexpr std::size_t kSlotTextBytes = 500;
/// Enough to keep the server's one thread busy, each on a kept-alive connection.
constexpr int kClients = 4;
/// The two programs take turns, so that both meet the same moods of the machine.
constexpr int kTurns = 3;
constexpr double kSecondsATurn = 3;

std::string callText(std::string_view path, JsonObject fields) {
    const Settings settings = Settings::packaged(Assets::packaged());
    JsonObject body;
    body.add("appId", settings.integer("backend.appId")).add("secretKey", settings.text("backend.secretKey"));
    std::string text = body.text();
    text.pop_back();
    text += ',' + fields.text().substr(1);
    return wire::requestText("POST", "/com/haldex/api/client/" + std::string(path) + ".php", text);
}

/// One program with a data folder of its own, filled with the same accounts as the other's.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& program)
        : process_({program, "--listen", "127.0.0.1:0", "--data-dir", folder_.path()}) {
        const std::string line = process_.readLine();
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
        wire::Socket socket(port_);
        for (int account = 0; account < kAccounts; ++account) {
            socket.send(
                callText("profile/WelcomeAPI",
                         JsonObject()
                             .add("mode", "Guest")
                             .add("userId", -1)
                             .add("data", JsonObject().add("SlotData", std::string(kSlotTextBytes, 's')))));
            const std::string reply = wire::readReply(socket).body;
            const std::size_t at = reply.find("\"userId\":") + 9;
            users_.push_back(std::stoi(reply.substr(at)));
        }
    }

    /// Accepted changes a second, from all the clients together.
    double changesPerSecond(double seconds) const {
        std::atomic<long> accepted = 0;
        const auto began = std::chrono::steady_clock::now();
        const auto end = began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(seconds));
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) {
            clients.emplace_back([&, client] {
                wire::Socket socket(port_);
                for (std::size_t call = client; std::chrono::steady_clock::now() < end; call += kClients) {
                    socket.send(
                        callText("profile/UpdateProfile", JsonObject()
                                                              .add("mode", "Guest")
                                                              .add("userId", users_[call % users_.size()])
                                                              .add("xp", static_cast<int>(call))));
                    accepted += wire::readReply(socket).status == 200;
                }
            });
        }
        clients.clear();
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return static_cast<double>(accepted) / elapsed;
    }

    double databaseMiB() const {
        return static_cast<double>(std::filesystem::file_size(folder_.pathOf("server.db"))) / (1 << 20);
    }

private:
    TempFolder folder_;
    ChildProcess process_;
    std::uint16_t port_ = 0;
    std::vector<int> users_;
};

/// Profile updates a second on a kept-alive connection each, as the server program takes them with
/// its copies, and as the program named by TALLOWBY_BENCH_BEFORE (a build of the code before the
/// copies) does in the same run.
void ServerChangesPerSecond(benchmark::State& state) {
    const ServerProgram now(ChildProcess::built("tallowby-server"));
    const char* beforePath = std::getenv("TALLOWBY_BENCH_BEFORE");
    std::optional<ServerProgram> before;
    if (beforePath) before.emplace(beforePath);
    for (auto _ : state) {
        double nowTotal = 0, beforeTotal = 0;
        for (int turn = 0; turn < kTurns; ++turn) {
            nowTotal += now.changesPerSecond(kSecondsATurn);
            if (before) beforeTotal += before->changesPerSecond(kSecondsATurn);
        }
        state.SetIterationTime(kTurns * kSecondsATurn * (before ? 2 : 1));
        state.counters["per_second"] = nowTotal / kTurns;
        if (before) state.counters["before_per_second"] = beforeTotal / kTurns;
        state.counters["database_MiB"] = now.databaseMiB();
    }
}

BENCHMARK(ServerChangesPerSecond)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
