#pragma once

#include <map>

#include "backend/http_request_handler.h"
#include "support/backend_copy.h"
#include "support/menu_steps.h"

namespace tallowby {

class BackendTest : public GameTest {
protected:
    /// A new account on the main panel, past its first run, with its welcome applied.
    HeadlessGame& player(const GameSetup& setup = {});

    /// Sends the operation, and lets its reply and those of the calls that it leads to arrive.
    static void send(HeadlessGame& game, HTTP_STATE state);
    /// The server's reply to the operation, of which the game hears nothing.
    static std::string ask(HeadlessGame& game, HTTP_STATE state);
    /// Hands the game a reply, and starts its log afresh just before.
    static void answer(HeadlessGame& game, HTTP_STATE state, const std::string& reply);
    /// The player's profile as the server holds it.
    static JsonReader serverProfileOf(HeadlessGame& game);

    /// What a device holds of what the backend keeps, by the backend's names and in the form in which
    /// the device sends it.
    using Copy = BackendCopy;
    static Copy onDevice(HeadlessGame& game);
    /// The same values of the backend's copy.
    static Copy onBackend(HeadlessGame& game);

    /// Signs in to one of the social login's test accounts, in its open dialog.
    static void signIn(HeadlessGame& game, std::string_view account = "Asha");
    /// The same from the main panel, through the settings.
    static void logInFromSettings(HeadlessGame& game, std::string_view account = "Asha");

    /// The operations in the game's log, in order.
    static std::vector<HTTP_STATE> sentBy(HeadlessGame& game);
    static int timesSent(HeadlessGame& game, HTTP_STATE state);
    static int userIdOf(HeadlessGame& game);
};

std::vector<HTTP_STATE> allOperations();
std::string coded(int value);
void PrintTo(HTTP_STATE state, std::ostream* out);

}  // namespace tallowby
