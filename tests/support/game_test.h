#pragma once

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <variant>

#include "harness/headless_game.h"
#include "platform/json_reader.h"
#include "server/local_server.h"
#include "support/port_hold.h"
#include "support/temp_folder.h"

namespace tallowby {

/// What a test may choose about a game before its first start.
struct GameSetup {
    std::map<std::string, std::variant<int, std::string>> preferences{};
    /// Contents by name in the data folder.
    std::map<std::string, std::string> files{};
    /// JSON laid over the settings, after they were pointed at the test's server.
    std::string settings = "{}";
    std::uint64_t seed = 1;
    Vec2 pixels = Canvas::kReference;
    int fps = 0;
    bool dev = false;
    /// Starts with the network gone.
    bool offline = false;
    /// Builds the scene to start in, in place of the splash.
    SceneTree::Builder firstScene{};
};

/// Any number of real games and one real server, on one simulated clock.
///
/// The test fails when a game dropped a step on an error or logged a secret.
class GameTest : public testing::Test {
protected:
    GameTest();
    /// The server hands the games its configuration with this JSON laid over it.
    explicit GameTest(std::string_view serverConfiguration);
    void TearDown() override;

    /// Each call is another player on another device. The reference survives a restart.
    HeadlessGame& launch(const GameSetup& setup = {});
    /// The same, run until "MainMenu" has loaded.
    HeadlessGame& launchToMenu(const GameSetup& setup = {});

    /// The game's data folder.
    const TempFolder& folderOf(const HeadlessGame& game) const;
    /// The lines of its analytics.jsonl, and their event names alone.
    std::vector<JsonReader> analyticsOf(const HeadlessGame& game) const;
    std::vector<std::string> eventNamesOf(const HeadlessGame& game) const;

    /// The server keeps its port and its database across a stop; meanwhile no other program gets the port.
    void stopServer();
    void startServer();
    void restartServer();
    /// Restarts it with this JSON laid over its settings, as long as the test runs.
    void restartServerWith(std::string overlay);
    const std::string& serverAddress() const { return serverAddress_; }
    const TempFolder& serverFolder() const { return serverFolder_; }

    /// For a test whose point is that a step fails: it then fails when none does.
    void expectDroppedSteps() { expectsDroppedSteps_ = true; }

    Simulation simulation;

private:
    struct Device {
        TempFolder folder;
        std::optional<HeadlessGame> game;
    };

    TempFolder serverFolder_;
    /// The packaged assets, but for the configuration that the test lays over them.
    TempFolder serverAssets_;
    Assets assets_ = Assets::packaged();
    std::string serverAddress_ = "127.0.0.1:0";
    std::string serverOverlay_ = "{}";
    std::optional<LocalServer> server_;
    std::optional<PortHold> heldPort_;
    std::list<Device> devices_;
    bool expectsDroppedSteps_ = false;
};

}  // namespace tallowby
