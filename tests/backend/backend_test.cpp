/*
 * Supplies the steps that the backend tests share: bringing a player to the menu, sending a
 * request or handing over a reply, logging in, and reading back what was sent and what the server
 * holds. Requests are run inside the game and then given simulated time to be answered. What was
 * sent is worked out from the game's log, so clearing the log starts a new count.
 */
#include "backend/backend_test.h"

#include "backend/requests/endpoints.h"
#include "backend/requests/request_bodies.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "platform/codecs.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/lobby_list.h"
#include "services/ads/all_ads_controller.h"
#include "support/backend_copy.h"

namespace tallowby {

HeadlessGame& BackendTest::player(const GameSetup& setup) {
    HeadlessGame& game = reachMainPanel(launch(returningPlayer(setup)));
    // The lobby list is filled by the server's welcome, so waiting for it keeps a test from
    // starting on a player who has not been welcomed yet.
    EXPECT_TRUE(game.waitUntil([] { return !lobbyList().lobbyData.empty(); })) << "no welcome was applied";
    game.wait(0.2);
    return game;
}

// The wait gives the reply time to arrive and be applied. The outcome is not checked here, so a
// test that depends on it must look for itself.
void BackendTest::send(HeadlessGame& game, HTTP_STATE state) {
    game.run([state] { addHttpRequest(state); });
    game.wait(0.15);
}

std::string BackendTest::ask(HeadlessGame& game, HTTP_STATE state) {
    return askTheServer(game, state);
}

// Treats the text as the server's reply to that request without asking the server. The log and
// errors are cleared first, so whatever they hold afterwards was caused by this reply.
void BackendTest::answer(HeadlessGame& game, HTTP_STATE state, const std::string& reply) {
    game.log().clear();
    game.errors().clear();
    game.run([&] { HttpRequestHandler::instance().requestList.responce(reply, state); });
}

JsonReader BackendTest::serverProfileOf(HeadlessGame& game) {
    return JsonReader::parse(ask(game, HTTP_STATE::GET_PROFILE_FORJOINCREATE_API))["Data"];
}

BackendTest::Copy BackendTest::onDevice(HeadlessGame& game) {
    return deviceCopyOf(game);
}

BackendTest::Copy BackendTest::onBackend(HeadlessGame& game) {
    return backendCopyOf(game);
}

void BackendTest::signIn(HeadlessGame& game, std::string_view account) {
    game.wait(0.5);
    game.tap("testAccountName");
    game.type(std::string(account));
    game.tap("SignInTestAccount");
    game.wait(1);
}

// Has to start from the main panel, where the settings button is.
void BackendTest::logInFromSettings(HeadlessGame& game, std::string_view account) {
    game.tap("OpenSettingPanel");
    game.wait(0.5);
    game.tap("FBLogin");
    signIn(game, account);
}

std::vector<HTTP_STATE> BackendTest::sentBy(HeadlessGame& game) {
    std::vector<HTTP_STATE> sent;
    for (const std::string& line : game.log()) {
        for (const HTTP_STATE state : allOperations()) {
            const std::string name(nameOf(state));
            // Requiring the start of the body after the name keeps an operation from matching a
            // longer name that begins with its own.
            if (line.starts_with(name + " {") || line.starts_with(name + " null")) sent.push_back(state);
        }
    }
    return sent;
}

int BackendTest::timesSent(HeadlessGame& game, HTTP_STATE state) {
    return static_cast<int>(std::ranges::count(sentBy(game), state));
}

int BackendTest::userIdOf(HeadlessGame& game) {
    return game.run([] { return PlayerProfileManager::instance().PlayerUser_Id(); });
}

// Values without a name are gaps in the enum and are left out. The range ends at
// GET_MATCH_VERDICT, so an operation added after it is missed until this bound is moved.
std::vector<HTTP_STATE> allOperations() {
    std::vector<HTTP_STATE> states;
    for (int value = 0; value <= static_cast<int>(HTTP_STATE::GET_MATCH_VERDICT); ++value) {
        if (const auto state = static_cast<HTTP_STATE>(value); !nameOf(state).empty())
            states.push_back(state);
    }
    return states;
}

std::string coded(int value) {
    return CodedNumber(value).text();
}

// GoogleTest finds this through the argument's type, so it must stay in the enum's namespace for
// failures to show names instead of raw values.
void PrintTo(HTTP_STATE state, std::ostream* out) {
    *out << nameOf(state);
}

}  // namespace tallowby
