/*
 * Gives each test a local server and any number of games, each with its own data folder, all on
 * one simulation. The constructor starts the server, launch points a new game at its address, and
 * TearDown checks all the games for dropped steps and leaked secrets. A stopped server's port and
 * data folder are kept, so games already running find it again after a restart.
 */
#include "support/game_test.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/endpoint.h"
#include "platform/text.h"

namespace tallowby {

namespace {

constexpr std::size_t kLogLinesOnFailure = 30;
constexpr std::size_t kLogLineWidth = 200;

void prepareFolder(const TempFolder& disk, const GameSetup& setup) {
    for (const auto& [name, content] : setup.files) disk.write(name, content);
    // Without preferences to write, the store is not opened and the folder holds only the given
    // files.
    if (setup.preferences.empty()) return;
    // Folder and store are locals, gone before launch creates the game on the same path.
    DataFolder folder(disk.path());
    Preferences preferences(folder);
    for (const auto& [key, value] : setup.preferences) {
        const int* number = std::get_if<int>(&value);
        number ? preferences.setInt(key, *number) : preferences.setString(key, std::get<std::string>(value));
    }
}

void expectNoSecretLogged(HeadlessGame& game) {
    // The values are searched for, and a failure names only the setting, so the message does not
    // itself spread the secret. An empty value is skipped, since an empty text is part of every
    // line.
    for (const char* setting : {"backend.secretKey", "ipLookup.key", "encryptedStore.key"}) {
        const std::string secret = game.options().settings.text(setting);
        EXPECT_FALSE(!secret.empty() && game.logged(secret)) << setting << " reached the log";
    }
}

void printEndOfLog(HeadlessGame& game) {
    const std::vector<std::string>& log = game.log();
    std::cout << "The end of a game's log:\n";
    // Taking the smaller number first keeps the unsigned subtraction from wrapping: 10 lines start
    // at 0, and 100 lines at 70.
    for (std::size_t line = log.size() - std::min(log.size(), kLogLinesOnFailure); line < log.size();
         ++line) {
        std::cout << "    " << log[line].substr(0, kLogLineWidth) << '\n';
    }
}

}  // namespace

GameTest::GameTest() {
    startServer();
}

GameTest::GameTest(std::string_view serverConfiguration) {
    namespace fs = std::filesystem;
    constexpr std::string_view kConfiguration = "server/config.json";
    const Assets packaged = Assets::packaged();
    const fs::path configuration = packaged.pathOf(kConfiguration);
    const auto linkAll = [&](const fs::path& from, const fs::path& to) {
        for (const auto& entry : fs::directory_iterator(from)) {
            // Leaves out the configuration and the folder that holds it. Were either linked, the
            // write below would go through the link and change the packaged assets.
            if (entry.path() != configuration && entry.path() != configuration.parent_path()) {
                fs::create_symlink(entry.path(), to / entry.path().filename());
            }
        }
    };
    linkAll(packaged.pathOf(""), serverAssets_.path());
    // A real folder in place of a link; the next call fills it with links to everything but the
    // configuration.
    fs::create_directories(fs::path(serverAssets_.path()) / configuration.parent_path().filename());
    linkAll(configuration.parent_path(),
            fs::path(serverAssets_.path()) / configuration.parent_path().filename());
    nlohmann::json overlaid = nlohmann::json::parse(packaged.read(kConfiguration));
    // A merge patch changes only the keys it names: nested objects are merged, arrays are replaced
    // whole, and a null removes its key.
    overlaid.merge_patch(nlohmann::json::parse(serverConfiguration));
    serverAssets_.write(kConfiguration, overlaid.dump(2));
    // Must be set before the start, which passes these assets to the server. Games still take
    // their settings from the packaged ones.
    assets_ = Assets(serverAssets_.path());
    startServer();
}

void GameTest::TearDown() {
    int droppedSteps = 0;
    std::string errors;
    for (Device& device : devices_) {
        // A device is added before its game is built, so it stands without one if the building
        // threw.
        if (!device.game) continue;
        droppedSteps += device.game->droppedSteps();
        for (const std::string& error : device.game->errors()) errors += error + '\n';
        expectNoSecretLogged(*device.game);
    }
    // Works both ways: a test that expects dropped steps fails when there were none.
    EXPECT_EQ(droppedSteps > 0, expectsDroppedSteps_) << droppedSteps << " steps were dropped:\n" << errors;
    // A second pass, because the checks above may be what fails; the logs of all games are then
    // printed, not just those of games looked at after the failure.
    for (Device& device : devices_) {
        if (HasFailure() && device.game) printEndOfLog(*device.game);
    }
}

HeadlessGame& GameTest::launch(const GameSetup& setup) {
    Settings settings = Settings::packaged(Assets::packaged());
    settings.pointAt(serverAddress_);
    // Laid over last, so a test's own settings win over the server address set just before.
    settings.overlay(setup.settings);

    Device& device = devices_.emplace_back();
    // The files must be in place before the game is built and started on this folder.
    prepareFolder(device.folder, setup);
    HeadlessGame& game = device.game.emplace(simulation, HeadlessOptions{
                                                             .dataDir = device.folder.path(),
                                                             .settings = settings,
                                                             .seed = setup.seed,
                                                             .pixels = setup.pixels,
                                                             .fps = setup.fps,
                                                             .dev = setup.dev,
                                                             .offline = setup.offline,
                                                             .firstScene = setup.firstScene,
                                                         });
    game.start();
    return game;
}

HeadlessGame& GameTest::launchToMenu(const GameSetup& setup) {
    HeadlessGame& game = launch(setup);
    game.waitForScene("MainMenu");
    return game;
}

const TempFolder& GameTest::folderOf(const HeadlessGame& game) const {
    for (const Device& device : devices_) {
        // Compares addresses, so it needs the very game that launch returned.
        if (device.game && &*device.game == &game) return device.folder;
    }
    throw std::logic_error("this test did not launch that game");
}

std::vector<JsonReader> GameTest::analyticsOf(const HeadlessGame& game) const {
    std::vector<JsonReader> events;
    for (const std::string& line : split(folderOf(game).read("analytics.jsonl"), '\n')) {
        // The text after the last newline is an empty piece, which is no JSON.
        if (!line.empty()) events.push_back(JsonReader::parse(line));
    }
    return events;
}

std::vector<std::string> GameTest::eventNamesOf(const HeadlessGame& game) const {
    std::vector<std::string> names;
    for (const JsonReader& event : analyticsOf(game)) names.push_back(event["event"].text());
    return names;
}

void GameTest::stopServer() {
    if (!server_) return;
    // The server has to go first, as its port can be held only once it is free. A second stop
    // returns above and changes nothing.
    server_.reset();
    heldPort_.emplace(static_cast<std::uint16_t>(Endpoint::parse(serverAddress_).port));
}

void GameTest::startServer() {
    // Lets go of the held port just before the new server asks for it.
    heldPort_.reset();
    Settings settings = Settings::packaged(Assets::packaged());
    settings.overlay(serverOverlay_);
    // The port comes from the last known address, and the data folder is the same at each start,
    // so accounts outlive a restart. The clock is the simulation's, which keeps the server in step
    // with the games' time.
    server_.emplace(LocalServer::Options{
        .port = static_cast<std::uint16_t>(Endpoint::parse(serverAddress_).port),
        .dataDir = serverFolder_.path(),
        .settings = std::move(settings),
        .clock = simulation.clock(),
        .assets = assets_,
    });
    serverAddress_ = server_->address();
}

void GameTest::restartServer() {
    stopServer();
    startServer();
}

void GameTest::restartServerWith(std::string overlay) {
    // Replaces the earlier overlay instead of adding to it, and stays in force for later restarts.
    serverOverlay_ = std::move(overlay);
    restartServer();
}

}  // namespace tallowby
