/*
 * Takes a new player from the guest button through the details panel and the tutorial to the
 * practice scene, and checks what is stored, logged and shown on the way. The helpers of the
 * fixture open the details, type a name and read the profile of the running game. Many tests
 * restart the game before they read, so that they see what was saved and not what was still in
 * memory. Others cut the network, stop the server or leave the app halfway, and expect the player
 * to be able to go on.
 */
#include "contracts/match_setup.h"
#include "contracts/scenes.h"
#include "menu/menu_test.h"
#include "names/name_rule.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/game.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class FirstRunTest : public MenuTest {
protected:
    HeadlessGame& onDetails() {
        HeadlessGame& game = reachMainPanel(launch());
        press(game, "Button_Guest");
        return game;
    }

    static void typeName(HeadlessGame& game, const std::string& name) {
        press(game, "playerNameInputFiled");
        game.type(name);
    }

    static void pressAll(HeadlessGame& game, std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) press(game, button);
    }

    // Read afresh after each restart, since the reference points into the running game's own
    // manager. The pointer from find() is dereferenced unchecked, so the manager must exist by
    // then.
    static const PlayerProfileManager& profileOf(HeadlessGame& game) {
        return *game.run([] { return PlayerProfileManager::find(); });
    }
};

TEST_F(FirstRunTest, ProceedStoresTheDetailsAndTheTutorialResumesAfterARestart) {
    HeadlessGame& game = onDetails();
    EXPECT_THAT(game.text("playerNameInputFiled"), MatchesRegex("Guest.{5}[0-9]{1,3}"));
    typeName(game, "  Asha ");
    // Avatar 4 is confirmed with the panel's button, while 7 is only selected and then left with
    // the back key. The profile must therefore keep 4.
    pressAll(game, {"Open_AvatarPanel", "SelectAvatar:4", "Button_Ok_AvatarPanel", "Open_AvatarPanel",
                    "SelectAvatar:7"});
    game.back();
    EXPECT_FALSE(game.sees("avatarSelectPanel"));
    pressAll(game, {"cityDropDown", "cityDropDown:3", "Button_Proceed"});
    game.waitFor("step1Object");

    EXPECT_THAT(logged(game, "loading_screen", "ftue"), ElementsAre(""));
    EXPECT_THAT(logged(game, "login", "ftue"), ElementsAre("guest_login"));
    EXPECT_THAT(logged(game, "profle_screen", "country"), ElementsAre("country_India"));
    EXPECT_THAT(logged(game, "profle_screen", "state"),
                ElementsAre("state_" + game.run([] { return cityTeam(3).FullName; })));

    // No tutorial step has been pressed yet, so the first step has to come up again, without the
    // details being asked for a second time.
    game.restart();
    reachMainPanel(game).waitFor("step1Object");
    EXPECT_EQ(profileOf(game).PlayerName(), "Asha");
    EXPECT_EQ(profileOf(game).PlayerImageValue(), 4);
    EXPECT_EQ(profileOf(game).PlayerSelectedCity(), 3);
}

TEST_F(FirstRunTest, OnlyTheFirstCountryHasACity) {
    HeadlessGame& game = onDetails();
    pressAll(game, {"countryDropDown", "countryDropDown:2"});
    EXPECT_FALSE(game.sees("cityDropDown"));
    press(game, "Button_Proceed");
    // With no city to choose, the profile holds -1 and the event says state_null, where the first
    // country gives the city's full name.
    EXPECT_EQ(profileOf(game).PlayerSelectedCity(), -1);
    EXPECT_EQ(game.prefs().getString("sCountryCode"), "AU");
    EXPECT_THAT(logged(game, "profle_screen", "state"), ElementsAre("state_null"));
}

TEST_F(FirstRunTest, ABlankNameIsRefusedAndABadWordMasked) {
    HeadlessGame& game = onDetails();
    // None of these has a visible character: plain spaces, zero-width spaces, then a mix of
    // control characters and invisible joiners. Trimming ordinary spaces alone would let the last
    // two through.
    for (const char* empty : {"   ", "\u200B\u200B", "\x7F\u200D\uFE0F\u2060\x01"}) {
        typeName(game, empty);
        press(game, "Button_Proceed");
        EXPECT_TRUE(game.sees("vaildTextObject")) << empty;
        EXPECT_EQ(game.prefs().getInt("FirstLogin"), 0);
    }
    // The warning goes with the first valid letter, while the field is still being typed in.
    press(game, "playerNameInputFiled");
    game.type(" ");
    EXPECT_TRUE(game.sees("vaildTextObject"));
    game.type("A");
    EXPECT_FALSE(game.sees("vaildTextObject"));

    typeName(game, "big idiot");
    press(game, "Button_Proceed");
    // The first press of Proceed only brings up the bad word popup. After it is closed, the second
    // press goes through with the masked name: the five letters of the bad word become five stars
    // and "big" stays.
    pressAll(game, {"Close_badWordPopuppanel", "Button_Proceed"});
    EXPECT_EQ(profileOf(game).PlayerName(), "big *****");
}

TEST_F(FirstRunTest, ANameInAnyScriptIsKeptUpToTheLengthThatTheBackendTakes) {
    // Each pair is what is typed and what must be kept. Quotes and emoji stay, while the delete
    // character and the stray joiner in the second name go. The last name has 36 code points, of
    // which 32 are kept, and the cut falls after a whole syllable.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"عمران \"خان\" 🏏🔥", "عمران \"خان\" 🏏🔥"},
        {"Ra\x7Fj \u200D🏏", "Raj 🏏"},
        {std::string(300'000, 'W'), std::string(kMaxPlayerNameLength, 'W')},
        {"सौरव गांगुलीसौरव गांगुलीसौरव गांगुली", "सौरव गांगुलीसौरव गांगुलीसौरव गां"},
    };
    for (const auto& [typed, kept] : names) {
        HeadlessGame& game = logInAsGuest(launch(), typed);
        // The name has to be cut before it is sent: a refusal here would mean that the backend got
        // more than it takes.
        EXPECT_FALSE(game.logged("refused the profile update"));
        game.restart();
        reachMainPanel(game);
        EXPECT_EQ(profileOf(game).PlayerName(), kept);
        EXPECT_EQ(game.text("playerNameText"), kept);
    }
}

TEST_F(FirstRunTest, ANameKeptFromBeforeTheLimitIsCutSoThatTheBackendRegistersIt) {
    stopServer();
    HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
    // Written straight into the saved game, past the input field that would have cut it. The
    // server is down until this is stored, so the profile it registers afterwards comes from the
    // long name.
    game.run([] { SaveLoad::savedGames().setPlayerName(std::string(300, 'W')); });
    game.quit();
    startServer();
    game.start();
    reachMainPanel(game);
    EXPECT_EQ(profileOf(game).PlayerName(), std::string(kMaxPlayerNameLength, 'W'));
    // An id other than -1 shows that the backend accepted the profile.
    EXPECT_NE(profileOf(game).PlayerUser_Id(), -1);
}

TEST_F(FirstRunTest, LeavingTheAppOnTheDetailsStartsOver) {
    HeadlessGame& game = onDetails();
    game.pause();
    EXPECT_FALSE(game.prefs().has("FirstLogin"));
    game.resume();
    // The panel closes by itself after the return, and the guest login must then work again from
    // its beginning.
    game.waitWhile("detailPanel");
    logInAsGuest(game);
}

TEST_F(FirstRunTest, AFailedSocialLoginLeavesTheDetailsAsTheyWere) {
    HeadlessGame& game = onDetails();
    pressAll(game, {"LoginFBInDetailsPanel", "testAccountName"});
    game.type("Meera");
    game.net(false);
    press(game, "SignInTestAccount");
    EXPECT_TRUE(game.sees("LoginFBInDetailsPanel"));
    // A pause starts the details over unless a login is under way, as the next test shows. This
    // one therefore also proves that the failed login is no longer counted as running.
    game.pause();
    EXPECT_FALSE(game.prefs().has("FirstLogin")) << "no login is under way any more";
}

TEST_F(FirstRunTest, ASocialLoginFillsTheDetailsAndSurvivesLeavingTheAppForIt) {
    HeadlessGame& game = onDetails();
    // The first login is cancelled to show that a second can still be opened. The country is
    // chosen before both, and must outlast the login and the pause.
    pressAll(game, {"countryDropDown", "countryDropDown:2", "LoginFBInDetailsPanel", "CancelTestAccount",
                    "LoginFBInDetailsPanel"});
    game.pause();
    game.resume();
    press(game, "testAccountName");
    game.type("Meera");
    press(game, "SignInTestAccount");
    ASSERT_TRUE(game.waitUntil([&] { return game.text("playerNameInputFiled") == "Meera"; }, 5));
    EXPECT_FALSE(game.sees("LoginFBInDetailsPanel"));

    press(game, "Button_Proceed");
    EXPECT_EQ(profileOf(game).PlayerImageValue(), kSocialAvatar);
    EXPECT_EQ(profileOf(game).PlayerSelectedCountry(), 2);
    EXPECT_THAT(logged(game, "login", "ftue"), ElementsAre("fb_login"));
}

TEST_F(FirstRunTest, TheTutorialLeavesOnlyTheNextStepToPress) {
    HeadlessGame& game = logInAsGuest(launch());
    for (const char* step : {"FirstStepFunction", "tapOnPlayOffButton", "SecondStepFunction",
                             "countrySelectButton:6", "overselectbutton", "nextButton"}) {
        SCOPED_TRACE(step);
        game.wait(0.5);
        const MenuState state = menuStateOf(game);
        // At every step the settings button and the back key must change nothing. Only then is the
        // step's own button tapped, which moves the tutorial on, so the list has to stay in the
        // tutorial's order.
        game.tap("OpenSettingPanel");
        game.back();
        EXPECT_EQ(menuStateOf(game), state);
        game.tap(step);
    }
    game.waitForScene(scene::kPractice);
    // Team 6 comes from the countrySelectButton:6 step above.
    EXPECT_EQ(game.run([] { return matchSetup().selectTeamNumber; }), 6);
    EXPECT_THAT(
        logged(game, "tutorial_event", "ftue"),
        testing::IsSupersetOf({"tutorial_start", "select_country", "select_overs", "next_step_selection"}));
}

TEST_F(FirstRunTest, AServerThatRefusesEverythingIsNoDeadEnd) {
    // The game is started with a key that the server does not accept, so its profile update is
    // answered with 401.
    HeadlessGame& game =
        reachMainPanel(launch({.settings = R"({"backend": {"secretKey": "not-the-servers-key"}})"}));
    pressAll(game, {"Button_Guest", "Button_Proceed"});
    // The refusal itself takes the overlay down.
    game.wait(1);
    EXPECT_FALSE(game.sees("AdLoadingpanel"));
    EXPECT_TRUE(game.logged("refused the profile update with code 401"));
    // The tutorial must still advance to its second step although nothing was registered.
    press(game, "FirstStepFunction");
    EXPECT_TRUE(game.sees("step2Object"));
}

}  // namespace
}  // namespace tallowby
