/*
 * Drives the profile panel as a player would, by taps and typing, and reads the result from node
 * texts, preferences and the save. Most tests start from openProfile, which brings a returning
 * player through the main panel; the first-run test goes its own way. Several tests make a change
 * and then check that it did not yet, or did not at all, take effect, so the order of taps and
 * checks matters.
 */
#include "names/name_rule.h"
#include "player/player_fixture.h"
#include "player/profile/ip_tracker.h"

namespace tallowby {
namespace {

class ProfilePanelTest : public GameTest {
protected:
    // The half second lets the panel that the tap opens or closes come to rest before the next
    // step looks for its nodes.
    static void tapAndSettle(HeadlessGame& game, std::string_view name) {
        game.tap(name);
        game.wait(0.5);
    }
    HeadlessGame& openProfile(const GameSetup& setup = {}) {
        HeadlessGame& game = reachMainPanel(launch(returningPlayer(setup)));
        tapAndSettle(game, "OpenProfileDataPanel");
        return game;
    }
    // Typing alone does not finish the entry. The tap on playerXPLevel moves away from the field,
    // and the name is judged then.
    static void enterName(HeadlessGame& game, const std::string& name) {
        game.tap("playerNameInputFiled");
        game.type(name);
        tapAndSettle(game, "playerXPLevel");
    }
};

TEST_F(ProfilePanelTest, ShowsTheCareerAndADefaultLookForBadIndices) {
    HeadlessGame& game = openProfile();
    game.run([] {
        // The single level of this table asks for 80 XP, which is where the 80 in "10/80" comes
        // from.
        wallet().setXPDATA({{80, 0, 1, 1}});
        wallet().AddXp(10);
        profile().addToCareer({.matchesPlayed = 9, .matchesWon = 4, .challengesCleared = 2});
        // These three indices match nothing on offer. They must show the empty flag, "No team" and
        // avatar 0 without failing.
        profile().setPlayerSelectedCountry(10);
        profile().setPlayerSelectedCity(-7);
        profile().setPlayerImageValue(-1);
        profile().SetPlayerImage();
    });
    EXPECT_EQ(game.text("playerCurrentXPS"), "XP : 10/80");
    EXPECT_EQ(game.text("totalMultiplayerWins"), "Multiplayer Match Played : 9");
    EXPECT_EQ(game.text("totalChallengesCleared"), "Multiplayer Match Wins : 4");
    EXPECT_EQ(game.text("totalMultiplayerPlayed"), "Challenges Cleared : 2");
    EXPECT_EQ(game.text("countryImage"), "flags/none");
    EXPECT_EQ(game.text("cityImage"), "flags/none");
    EXPECT_EQ(game.text("sideName"), "No team");
    EXPECT_EQ(game.text("playerProfileImage"), "avatars/0");
}

TEST_F(ProfilePanelTest, TrimsMasksOrRefusesAName) {
    HeadlessGame& game = openProfile();
    enterName(game, "  Asha ");
    EXPECT_EQ(game.text("playerNameText"), "Asha");
    // Both are empty once spaces and invisible characters are gone. Such an entry is refused and
    // the field shows the former name again.
    for (const char* empty : {"   ", "\u200B\x7F\u2060"}) {
        enterName(game, empty);
        EXPECT_EQ(game.text("playerNameInputFiled"), "Asha");
    }
    // Too long is no reason to refuse: the name is cut to the limit, and no popup appears.
    enterName(game, std::string(kMaxPlayerNameLength + 10, 'W'));
    EXPECT_EQ(game.text("playerNameText"), std::string(kMaxPlayerNameLength, 'W'));
    EXPECT_FALSE(game.sees("badWordPopuppanel"));

    // The word is found although a space splits it. Its letters are masked one by one and the
    // space stays, and the masked form is what the save holds.
    enterName(game, "Mr Id Iot");
    EXPECT_TRUE(game.sees("badWordPopuppanel"));
    EXPECT_EQ(game.run([] { return SaveLoad::savedGames().PlayerName(); }), "Mr ** ***");
}

TEST_F(ProfilePanelTest, OnlyOkChangesTheAvatar) {
    HeadlessGame& game = openProfile();
    tapAndSettle(game, "OpenAvatarPanel");
    EXPECT_FALSE(game.sees("SelectAvatar:-1"));
    game.tap("SelectAvatar:5");
    // Leaving by back drops the tapped 5, so the profile still shows avatar 0.
    game.back();
    EXPECT_EQ(game.text("playerProfileImage"), "avatars/0");

    tapAndSettle(game, "OpenAvatarPanel");
    // The avatar in use cannot be picked again. That it is 0 also shows that the abandoned 5 left
    // no trace in the panel.
    EXPECT_FALSE(game.node("SelectAvatar:0").enabled);
    game.tap("SelectAvatar:7");
    game.tap("Button_Ok_AvatarPanel");
    EXPECT_EQ(game.text("playerProfileImage"), "avatars/7");
    // A restart makes the picture come from what was stored, not from what the panel still held.
    game.restart();
    EXPECT_EQ(reachMainPanel(game).text("playerProfileImage"), "avatars/7");
}

TEST_F(ProfilePanelTest, OnlyTheFirstCountryHasCities) {
    HeadlessGame& game = openProfile();
    tapAndSettle(game, "OpenCountry_n_City_Panel");
    // The player starts with country 0, the one that has a list of cities, so the city can be
    // picked without touching the country.
    game.tap("cityDropDown");
    game.tap("cityDropDown:3");
    game.tap("Button_Ok_Country_n_City_Panel");
    EXPECT_EQ(game.text("cityImage"), "flags/city_3");

    tapAndSettle(game, "OpenCountry_n_City_Panel");
    game.tap("countryDropDown");
    game.tap("countryDropDown:2");
    // Choosing country 2 hides the city list at once, while the profile behind keeps country 0
    // until the choice is confirmed.
    EXPECT_FALSE(game.sees("cityDropDown"));
    EXPECT_EQ(game.text("countryImage"), "flags/country_0");
    game.tap("Button_Ok_Country_n_City_Panel");
    EXPECT_EQ(game.text("countryImage"), "flags/country_2");
    // Confirming also takes away the flag of city 3, which was chosen under the former country.
    EXPECT_FALSE(game.sees("cityImage"));
    // Besides the flag, the confirmation stores the country's code and marks the country as edited
    // by hand.
    EXPECT_EQ(game.prefs().getString("sCountryCode"), "AU");
    EXPECT_EQ(game.prefs().getInt("CountryEdited"), 1);
}

TEST_F(ProfilePanelTest, TheDailyLookupNeverChangesThePlayersSide) {
    HeadlessGame& game = openProfile();
    game.run([] {
        profile().setPlayerSelectedCountry(2);
        // The lookup starts after the player's side is set, so an answer that overwrote the side
        // would show up as another flag.
        CIPTracker::instance().GetUserCountryCode();
    });
    game.wait(0.5);
    tapAndSettle(game, "OpenCountry_n_City_Panel");
    EXPECT_EQ(game.text("countryImage"), "flags/country_2");
}

TEST_F(ProfilePanelTest, ACountryPickedInTheFirstRunCountsAsHandPicked) {
    // A launch without a returning player's data leads through the first-run steps, where the
    // country is picked before any profile panel has been opened.
    HeadlessGame& game = reachMainPanel(launch());
    press(game, "Button_Guest");
    press(game, "countryDropDown");
    game.tap("countryDropDown:2");
    press(game, "Button_Proceed");
    EXPECT_EQ(game.prefs().getInt("CountryEdited"), 1);
}

TEST_F(ProfilePanelTest, LoggingOutNeedsTheNetworkAndWipesTheDevice) {
    HeadlessGame& game = openProfile();
    game.run([] {
        // The player has to count as logged in by a social account for the logout to mean anything
        // here.
        profile().setLoginType(kSocialLogin);
        wallet().AddCoins(5);
    });
    // Without a network, the tap must do no more than show the message: FirstLogin stays 1.
    game.net(false);
    tapAndSettle(game, "FB_Logout");
    EXPECT_EQ(game.text("toastText"), "No Internet connection....");
    EXPECT_EQ(game.prefs().getInt("FirstLogin"), 1);

    game.net(true);
    tapAndSettle(game, "FB_Logout");
    EXPECT_EQ(game.prefs().getInt("FirstLogin"), 0);
    // Back to a new player's 3000, so the 5 coins added above are gone with the rest.
    EXPECT_EQ(game.run([] { return wallet().coins(); }), 3000);
}

TEST_F(ProfilePanelTest, CanBeReadButNotChangedOffline) {
    // The panel opens without a network, but login is hidden and the controls for name and avatar
    // are disabled.
    HeadlessGame& game = openProfile({.offline = true});
    EXPECT_FALSE(game.sees("FBLogin"));
    EXPECT_FALSE(game.node("playerNameInputFiled").enabled);
    EXPECT_FALSE(game.node("OpenAvatarPanel").enabled);
}

}  // namespace
}  // namespace tallowby
