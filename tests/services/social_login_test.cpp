/*
 * Checks signing in with a social account: what a session leaves on disk, what a cancelled or
 * failed attempt changes, and how pictures are fetched. The tests drive the settings panel and the
 * test account dialog like a player, then ask the profile and login objects for the outcome. Going
 * offline, stopping the server or damaging stored files shows which parts come from the cache.
 */
#include "contracts/pref_keys.h"
#include "platform/codecs.h"
#include "player/profile/player_profile_manager.h"
#include "services/social/facebook_login_script.h"
#include "services/social/social_pictures.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

using testing::EndsWith;

class SocialLogin : public ServicesTest {
protected:
    static PlayerProfileManager& profileOf(HeadlessGame& game) {
        // The result is dereferenced unchecked, so the scene that holds the object must be up.
        // Fetch it anew after a restart rather than keeping the reference.
        return *game.run(PlayerProfileManager::find);
    }
    static FacebookLoginScript& socialOf(HeadlessGame& game) { return *game.run(FacebookLoginScript::find); }

    static void press(HeadlessGame& game, std::string_view button) {
        game.tap(button);
        game.wait(0.5);
    }

    static void signIn(HeadlessGame& game, const std::string& account) {
        press(game, "OpenSettingPanel");
        press(game, "FBLogin");
        game.type(account);
        press(game, "SignInTestAccount");
    }

    /// The server is there, but not the social network's paths.
    static GameSetup brokenSocialNetwork() {
        return {.settings = R"({"addresses":{"socialGraph":"http://{server}/nowhere/"}})"};
    }
};

TEST_F(SocialLogin, SurvivesARestartEvenOfflineAndItsTokenIsKeptNowhere) {
    HeadlessGame& game = arrive();
    signIn(game, "Asha Rao");
    EXPECT_TRUE(game.sees("FB_Logout"));
    EXPECT_EQ(profileOf(game).PlayerName(), "Asha Rao");
    const Picture picture = profileOf(game).PlayerImage();
    EXPECT_EQ(picture.name(), "downloaded");

    // Set before the restart, so that the name and picture can only come from what was stored.
    game.options().offline = true;
    game.restart();
    EXPECT_FALSE(settle(game).sees("TestAccountDialog"));
    EXPECT_EQ(profileOf(game).PlayerImage(), picture);

    // The token is recognised by the encoded name. Ten characters carry 60 of the name's 64 bits,
    // so they stay the same whatever is encoded after it.
    const std::string token = encodeBase64("Asha Rao").substr(0, 10);
    EXPECT_FALSE(game.logged(token));
    for (const std::string& file : folderOf(game).list())
        EXPECT_EQ(folderOf(game).read(file).find(token), std::string::npos) << file;
}

TEST_F(SocialLogin, ACancelAnEmptyNameOrAnErrorLeavesAGuest) {
    HeadlessGame& game = arrive();
    signIn(game, "  ");
    // A blank name keeps the dialog open with a hint; it is the back key that cancels the login.
    EXPECT_TRUE(game.sees("testAccountHint"));
    game.back();
    game.wait(0.5);
    EXPECT_EQ(socialOf(game).lastResponse, "Login cancelled by Player");

    press(game, "FBLogin");
    game.type("Asha");
    // The network goes only now, so the dialog has opened and the login itself fails.
    game.net(false);
    press(game, "SignInTestAccount");
    EXPECT_TRUE(socialOf(game).lastResponse.starts_with("Error Response:\n"));
    EXPECT_TRUE(profileOf(game).isGuest());
}

TEST_F(SocialLogin, ALostSessionAsksAgainAndADamagedCacheShowsADefaultAvatar) {
    HeadlessGame& game = arrive();
    signIn(game, "Asha");
    game.quit();
    // An emptied account file loses the session while the player still counts as signed in, so the
    // next start asks again by itself.
    folderOf(game).write("test-account", "");
    folderOf(game).write("Images", "not a picture");
    game.start();
    game.waitFor("TestAccountDialog");
    EXPECT_TRUE(profileOf(game).PlayerImage().name().starts_with("avatars/"));
}

TEST_F(SocialLogin, CompletesWithoutANameOrAPicture) {
    HeadlessGame& game = arrive(brokenSocialNetwork());
    game.run([&] { profileOf(game).setPlayerName("Opener"); });
    signIn(game, "Asha");
    EXPECT_FALSE(profileOf(game).isGuest());
    // With no name from the network the earlier one stays, and the default avatar is not written
    // to the picture cache.
    EXPECT_EQ(profileOf(game).PlayerName(), "Opener");
    EXPECT_TRUE(profileOf(game).PlayerImage().name().starts_with("avatars/"));
    EXPECT_EQ(folderOf(game).read("Images"), "");
}

TEST_F(SocialLogin, LoggingOutForgetsThePlayer) {
    HeadlessGame& game = arrive();
    signIn(game, "Asha");
    press(game, "FB_Logout");
    game.waitFor("Button_Guest");
    EXPECT_TRUE(profileOf(game).isGuest());
    // The second look, after a restart, shows that the logout was stored too.
    game.restart();
    game.waitFor("Button_Guest");
    EXPECT_FALSE(game.run(FacebookLoginScript::isLoggedIn));
}

TEST_F(SocialLogin, AnOpponentsPictureGetsTenRetriesUntilOneArrives) {
    HeadlessGame& game = arrive();
    // Clearing the log first makes the count cover this one request.
    const auto retriesOfADownload = [&] {
        game.log().clear();
        game.run([&] { socialOf(game).AssignOpponentFBPic("42"); });
        game.wait(1);
        return std::ranges::count(game.log(), "Download failed");
    };
    stopServer();
    EXPECT_EQ(retriesOfADownload(), 10);
    // The ten retries are spent and a further request gets none. The picture that arrives below
    // restores them, so the last count is 10 again.
    EXPECT_EQ(retriesOfADownload(), 0);
    EXPECT_FALSE(socialOf(game).OpponentProfileSprite);
    startServer();
    EXPECT_EQ(retriesOfADownload(), 0);
    EXPECT_TRUE(socialOf(game).OpponentProfileSprite);
    stopServer();
    EXPECT_EQ(retriesOfADownload(), 10);
}

TEST_F(SocialLogin, APeersIdCannotChangeTheAddress) {
    // Dots, slash, question mark, equals sign and hash are all escaped, so the id stays a single
    // part of the path.
    EXPECT_THAT(launch().run([] { return pictureAddress("../me?x=#"); }),
                EndsWith("/graph/%2E%2E%2Fme%3Fx%3D%23/picture?type=large"));
}

}  // namespace
}  // namespace tallowby
