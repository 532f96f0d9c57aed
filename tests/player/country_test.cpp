/*
 * Checks how the player's country is looked up, stored and turned into a default team. Each launch
 * plants preferences, asks the tracker to refresh and waits a moment for the reply; the
 * preferences and the number of requests sent then show what happened.
 */
#include "player/player_fixture.h"
#include "player/profile/ip_tracker.h"

namespace tallowby {
namespace {

class CountryTest : public PlayerTest {
protected:
    HeadlessGame& launchAndLookUp(const GameSetup& setup) {
        // Tests launch in a loop, and sent() must count the requests of this launch alone.
        requests.clear();
        HeadlessGame& game = launchBare(setup);
        game.run([] { CIPTracker::instance().refresh(); });
        game.wait(0.1);
        return game;
    }
    // A negative number gives a moment in the future.
    std::string hoursAgo(int hours) { return simulation.clock().utcNow().plusMinutes(-60.0 * hours).text(); }
};

// Several codes can share a team, as WI, JM and VI do. An unknown or empty code gives 0, which is
// also the index of IN, so the index alone does not tell whether the code was found.
TEST(CountryCodes, GiveTheirTeamOrElseTheFirst) {
    const std::pair<const char*, int> cases[] = {{"IN", 0}, {"GB", 5}, {"AF", 9}, {"WI", 8},
                                                 {"JM", 8}, {"VI", 8}, {"US", 0}, {"", 0}};
    for (const auto& [code, index] : cases) EXPECT_EQ(GetCountryCodeId(code), index) << code;
}

TEST_F(CountryTest, IsLookedUpWhenMissingOrADayOld) {
    // The limit lies between 23 and 25 hours, and a date in the future counts as old. A missing
    // code and an old date each cause a lookup of their own, hence two in the last case.
    const std::tuple<const char*, int, int> cases[] = {
        {"AU", 23, 0}, {"AU", 25, 1}, {"AU", -25, 1}, {"", 1, 1}, {"", 25, 2}};
    for (const auto& [code, hours, lookups] : cases) {
        HeadlessGame& game = launchAndLookUp(
            {.preferences = {{"sCountryCode", code}, {"userIPAddressSavedDate", hoursAgo(hours)}}});
        EXPECT_EQ(sent(HTTP_STATE::UPDATE_COUNTRY_CODE), lookups) << code << hours;
        EXPECT_EQ(game.prefs().getString("sCountryCode"), lookups > 0 ? "IN" : "AU");
    }
}

TEST_F(CountryTest, ALookupLeavesAHandPickedCountryAlone) {
    HeadlessGame& game = launchAndLookUp(
        {.preferences = {
             {"sCountryCode", "AU"}, {"CountryEdited", 1}, {"userIPAddressSavedDate", hoursAgo(30)}}});
    EXPECT_EQ(game.prefs().getString("sCountryCode"), "AU");
    // The reply is still recorded under this key; only the picked country is left as it was.
    EXPECT_EQ(game.prefs().getString("CountryCode"), "IN");
}

TEST_F(CountryTest, OnlyJsonCountsAsAnAnswer) {
    // Any JSON counts, even the reply to a wrong key: it empties the stored code and saves the
    // date. A web page or a refused connection leaves the code alone and saves no date.
    const std::pair<std::string, bool> cases[] = {{"http://" + serverAddress() + "/json?key=wrong", true},
                                                  {"http://" + serverAddress() + "/privacy", false},
                                                  {"http://127.0.0.1:1/", false}};
    for (const auto& [url, answered] : cases) {
        HeadlessGame& game = launchAndLookUp({.preferences = {{"IPTrackUrl", url}, {"CountryCode", "NZ"}}});
        EXPECT_EQ(game.prefs().getString("CountryCode"), answered ? "" : "NZ") << url;
        EXPECT_EQ(game.prefs().has("userIPAddressSavedDate"), answered);
    }
}

TEST_F(CountryTest, TheLookupGivesTheDefaultOncePerInstall) {
    launchBare().run([] {
        // The first code sets the default to 8, and the second must no longer change it.
        for (const char* code : {"TT", "AU"}) {
            CIPTracker::instance().SetCountryCode(code);
            profile().SetIPBasedCountry();
            EXPECT_EQ(SaveLoad::savedGames().PlayerSelectedCountry(), 8);
        }
    });
}

}  // namespace
}  // namespace tallowby
