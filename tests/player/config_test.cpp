/*
 * Checks the game's configuration from the parsing of its version and JSON up to the update
 * prompts it causes. The handler tests plant a cache in the preferences and use the settings and
 * the offline flag to decide which source can be reached: the server, the cache or the packaged
 * copy. The prompt tests first let the game sync and then put their own update data into the
 * handler.
 */
#include "frame/persistent_objects.h"
#include "player/config/json_data_handler.h"
#include "player/player_fixture.h"

namespace tallowby {
namespace {

JsonDataHandler& config() {
    return JsonDataHandler::instance();
}

class ConfigTest : public GameTest {
protected:
    HeadlessGame& launchHandler(GameSetup setup) {
        // Replaces whatever first scene the setup brought.
        setup.firstScene = [](Node&) { ensureForProcess<JsonDataHandler>(); };
        return launch(setup);
    }
    HeadlessGame& launchOutdated(int softUpdate, int forceUpdate, Vec2 pixels = Canvas::kReference) {
        GameSetup setup = returningPlayer();
        setup.pixels = pixels;
        HeadlessGame& game = launchToMenu(setup);
        // A reply that came in later could overwrite the update data set below.
        EXPECT_TRUE(game.waitUntil([] { return config().pIsSyncedWithServer(); }));
        game.run([=] {
            // One above the running version, so that the update counts as newer.
            config().GetUpdateData() = {config().VersionCode() + 1, softUpdate, forceUpdate,
                                        "Come and get it", "http://127.0.0.1/store"};
        });
        return reachMainPanel(game);
    }
};

TEST(AppVersion, KeepsThePartsThatParse) {
    const AppVersion whole = ParseVersion("1.12.5.40");
    EXPECT_EQ(std::tuple(whole.currentVersion, whole.storeCode, whole.versionCode), std::tuple(1.12f, 5, 40));
    // The first two parts together make the version number, so "x" costs it the "1" as well and it
    // stays 0. The store code is still read from its own place, and the missing fourth part stays
    // 0.
    const AppVersion broken = ParseVersion("x.1.3");
    EXPECT_EQ(std::tuple(broken.currentVersion, broken.storeCode, broken.versionCode), std::tuple(0.f, 3, 0));
}

TEST(StaticJson, ADocumentIsLaidOverItWholeOrNotAtAll) {
    StaticJsonData data;
    data.overlay(
        R"({"UPDATE_POPUP": {"url": "u", "softUpdate": 1}, "HITTING_AREAS": [{"runAreaPercent": 9}, {}]})");
    // An object is merged field by field, so "url" survives. An array is replaced whole: the old 9
    // is gone and the fields left out are empty or 0. An unknown key is ignored.
    data.overlay(
        R"({"UPDATE_POPUP": {"softUpdate": 0}, "HITTING_AREAS": [{"startXmax": [-0.1]}], "new": 1})");
    EXPECT_EQ(data.UPDATE_POPUP.url, "u");
    EXPECT_EQ(data.UPDATE_POPUP.softUpdate, 0);
    const std::string json = data.json();
    EXPECT_THAT(json, testing::HasSubstr(
                          R"("HITTING_AREAS":[{"startXmax":[-0.1],"startXmin":[],"runAreaPercent":0}])"));

    // A blank document is accepted and changes nothing.
    data.overlay(" ");
    // A web page, an array at the top, a valid first key followed by a value of the wrong type,
    // and a number that fits a double but not a float. The third must not empty the areas before
    // it fails.
    for (const char* bad : {"<html>", "[]", R"({"HITTING_AREAS": [], "server_timestamp": "x"})",
                            R"({"HITTING_AREAS": [{"startXmin": [1e300]}]})"}) {
        EXPECT_THROW(data.overlay(bad), std::runtime_error) << bad;
    }
    EXPECT_EQ(data.json(), json);
}

TEST_F(ConfigTest, PlaysByTheCacheUntilARetrySucceeds) {
    HeadlessGame& game = launchHandler(
        {.preferences =
             {{"STATIC_JSON_DATA_1.12.5.40",
               R"({"conf_ver": "a&b", "INTERSTITIAL_CONTROL": {"showInterstitialAfterGamePlay": 77}})"}},
         .settings = R"({"appVersion": "1.12.5.40"})",
         .offline = true});
    game.wait(4);
    // The version tag from the cache goes into the query escaped; a bare "&" would end the
    // parameter early.
    EXPECT_TRUE(game.logged("/api/v2/json/get/QMV/1.1/2?conf_ver=a%26b"));
    game.run([] {
        EXPECT_TRUE(config().pIsInitialized());
        EXPECT_FALSE(config().pIsSyncedWithServer());
        EXPECT_EQ(config().InterstitialAfterGamePlay(), 77);
    });

    game.net(true);
    ASSERT_TRUE(game.waitUntil([] { return config().pIsSyncedWithServer(); }, 3.5));
    // The planted cache had no such key, so the fetched configuration has replaced it.
    EXPECT_THAT(game.prefs().getString("STATIC_JSON_DATA_1.12.5.40"), testing::HasSubstr("startXmax"));
    game.log().clear();
    // Twice as long as the wait for the retry above: once synced, the handler asks no more.
    game.wait(7);
    EXPECT_FALSE(game.logged("URL"));
}

TEST_F(ConfigTest, AnUnreadableCacheGivesWayToThePackagedCopy) {
    // The cache is cut off and the server out of reach, so the packaged copy has to serve, and it
    // also takes the cache's place.
    HeadlessGame& game = launchHandler({.preferences = {{"STATIC_JSON_DATA_2.0.3.17", "{"}},
                                        .settings = R"({"appVersion": "2.0.3.17"})",
                                        .offline = true});
    game.frame();
    EXPECT_FALSE(game.run([] { return config().GetHittingAreaSetting().empty(); }));
    EXPECT_THAT(game.prefs().getString("STATIC_JSON_DATA_2.0.3.17"), testing::HasSubstr("startXmax"));
}

// Here the server answers, but with a page that is not JSON. Unlike a failed connection in the
// cache test, this must not start the retries.
TEST_F(ConfigTest, AReplyThatIsNoConfigurationIsNotRetried) {
    HeadlessGame& game =
        launchHandler({.settings = R"({"addresses": {"remoteConfig": "http://{server}/privacy?"}})"});
    game.wait(4);
    EXPECT_TRUE(game.logged("The fetched configuration cannot be read"));
    EXPECT_FALSE(game.logged("Try Reload"));
    EXPECT_FALSE(game.run([] { return config().pIsSyncedWithServer(); }));
}

TEST_F(ConfigTest, TheOptionalPromptLeadsBackToTheMainPanel) {
    for (const std::string way : {"btnClose", "btnUpdate", "back key"}) {
        HeadlessGame& game = launchOutdated(1, 0);
        game.waitFor("updatePanel");
        game.wait(0.5);
        EXPECT_EQ(game.text("textMessage"), "Come and get it");
        way == "back key" ? game.back() : game.tap(way);
        EXPECT_TRUE(game.sees("allPanel:0")) << way;
        // Every way leads back to the main panel, but only the update button opens the store.
        EXPECT_EQ(game.openedUrls().size(), way == "btnUpdate" ? 1u : 0u);
        game.quit();
    }
}

TEST_F(ConfigTest, TheForcedPromptCannotBeLeft) {
    HeadlessGame& game = launchOutdated(0, 1);
    game.tap("Button_Multiplayer");
    game.wait(0.5);
    game.tap("btnUpdate");
    game.back();
    // One address from the one tap: the back key neither opens the store nor closes the prompt.
    EXPECT_THAT(game.openedUrls(), testing::ElementsAre("http://127.0.0.1/store"));
    EXPECT_TRUE(game.sees("updateForcePanel"));
    EXPECT_FALSE(game.sees("btnClose"));
}

TEST_F(ConfigTest, TheBackKeysToastLeavesTheForcedPromptInSight) {
    // Screens of 4:3, 16:9 and 21:9. As y grows downwards, the toast lies below the card when its
    // top edge has the larger value.
    for (const Vec2 pixels : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        HeadlessGame& game = launchOutdated(0, 1, pixels);
        game.tap("Button_Multiplayer");
        game.wait(0.5);
        game.back();
        game.wait(0.5);
        ASSERT_TRUE(game.sees("ToastMessagePopup"));
        const Rect toast = game.node("ToastMessagePopup").bounds;
        const Rect card = game.node("updateForceCard").bounds;
        EXPECT_GT(toast.origin.y, card.end().y) << "below the card at " << pixels.x << "x" << pixels.y;
        game.quit();
    }
}

}  // namespace
}  // namespace tallowby
