/*
 * Stands in for a social login with an account that is nothing but a name. logIn keeps the
 * caller's handler and opens the dialog; signing in, cancelling or the back key ends in finish,
 * which hands over the result. The name is kept in memory and in the data folder, so a login lasts
 * across runs.
 */
#include "app/stand_ins/test_accounts.h"

#include <system_error>

#include "app/stand_ins/back_key_trap.h"
#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {
namespace {

/// Holds the name alone, so that no token is ever stored.
constexpr std::string_view kSessionFile = "test-account";
constexpr std::size_t kIdDigits = 16;
constexpr double kTimeoutSeconds = 15;

// A file that cannot be read is logged and counts as no session, as does a name that is not valid
// UTF-8, so construction goes on.
std::string storedAccountName() try {
    const std::string name = trim(platform().dataFolder().read(kSessionFile).value_or(""));
    return isValidUtf8(name) ? name : "";
} catch (const std::system_error& error) {
    logError("{}", error.what());
    return {};
}

}  // namespace

TestAccounts::TestAccounts(Node& node) : Behaviour(node), view_(node), accountName_(storedAccountName()) {
    listen(view_.signInButton.clicked, [this] { signIn(); });
    listen(view_.nameField.submitted, [this] { signIn(); });
    listen(view_.cancelButton.clicked, [this] { finish(); });
    view_.dialog.attach<BackKeyTrap>([this] { finish(); });
}

std::optional<AccessToken> TestAccounts::accessToken() const {
    if (accountName_.empty()) return std::nullopt;
    // Both parts are computed from the name, so the same name gives the same 16-digit id on any
    // device.
    return AccessToken{.userId = sha1Hex(accountName_).substr(0, kIdDigits),
                       .secret = "local-" + encodeBase64(accountName_)};
}

void TestAccounts::logIn(const std::vector<std::string>&, LoginHandler done) {
    // A session that outlived a wipe would make a cancel read as a login.
    logOut();
    done_ = std::move(done);
    view_.open();
}

void TestAccounts::signIn() {
    const std::string name = trim(view_.nameField.text());
    // The handler stays pending here, because the dialog is still open for another try.
    if (name.empty()) return view_.askForName();
    if (!platform().network().reachable()) return finish("The network is unreachable");
    accountName_ = name;
    platform().dataFolder().write(kSessionFile, name + '\n');
    finish();
}

// Cancelling and succeeding both pass no error, so the caller tells them apart by whether
// accessToken() has a value.
void TestAccounts::finish(const std::string& error) {
    view_.dialog.hide();
    // The handler is taken out before it is called, so it runs once and may itself start a new
    // login.
    if (const LoginHandler done = std::exchange(done_, {})) done(error);
}

void TestAccounts::logOut() {
    if (!std::exchange(accountName_, {}).empty()) platform().dataFolder().remove(kSessionFile);
}

// The query must already contain a question mark, since the token is appended with an ampersand.
// Without a session the token is sent empty.
Pending<WebReply> TestAccounts::get(std::string_view query) {
    const std::string token = percentEncode(accessToken().value_or(AccessToken{}).secret);
    return platform().http().send(
        {.url = fmt::format("{}{}&access_token={}", settings().text("addresses.socialGraph"), query, token),
         .timeoutSeconds = kTimeoutSeconds});
}

}  // namespace tallowby
