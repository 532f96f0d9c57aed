#include "names/name_rule.h"
#include "server/fixture.h"

namespace tallowby {
namespace {

using Profiles = ServerTest;

TEST_F(Profiles, ANewPlayerIsRegisteredAndGetsTheConfiguration) {
    const std::string name = "O'Neil\");DROP TABLE profiles;--é";
    const int user = newPlayer({{"playerName", name}, {"unique_id", "phone"}, {"coins", coded(77)}});
    ASSERT_GT(user, 0);
    EXPECT_NE(newPlayer(), user);

    Json reply = welcome(user);
    EXPECT_EQ(reply["Result"], "OK");
    EXPECT_EQ(reply["GlobalVersion"], -1);
    EXPECT_EQ(reply["Data"]["Profile"]["Result"], "OK");
    Json& attributes = reply["Data"]["Profile"]["Data"];
    EXPECT_EQ(attributes["playerName"], name);
    EXPECT_EQ(attributes["unique_id"], "phone");
    EXPECT_EQ(attributes["coins"], coded(77));
    Json& configuration = reply["Data"]["Config"]["Data"];
    EXPECT_EQ(configuration["coins"], 3000);
    EXPECT_EQ(configuration["BatSystem"].size(), 16u);
    EXPECT_EQ(configuration["BatSystem"]["15"]["LevelUp"]["3"]["upgradeCoinValue"], 50000);
}

TEST_F(Profiles, AnUpdateChangesOnlyWhatItNames) {
    const int user = newPlayer({{"playerName", "Asha"}});
    Json expected = profile(user);
    const Json changes = {{"xp", 15}, {"xpLevel", coded(4)}, {"isDeviceChange", true}, {"SlotData", "eNoz"}};
    EXPECT_EQ(update(user, changes)["Result"], "OK");
    expected.update(changes);
    restart();
    EXPECT_EQ(profile(user), expected);
}

TEST_F(Profiles, ANameIsCountedInCharactersOfAnyScript) {
    std::string longest;
    for (std::size_t i = 0; i < kMaxPlayerNameLength; ++i) longest += "🏏";
    const int user = newPlayer({{"playerName", longest}});
    EXPECT_EQ(profile(user)["playerName"], longest);
    EXPECT_EQ(update(user, {{"playerName", longest + "x"}})["Result"], "Error");
    const Json tooLong = {{"mode", "Guest"}, {"userId", -1}, {"data", {{"playerName", longest + "x"}}}};
    EXPECT_EQ(call("profile/WelcomeAPI", tooLong)["Result"], "Error");
    EXPECT_EQ(profile(user)["playerName"], longest);
}

TEST_F(Profiles, AnIdFromAnotherServerIsRegisteredWithNothingThatWouldOverwriteTheGame) {
    Json reply = welcome(4242);
    ASSERT_EQ(reply["Data"]["Profile"]["Result"], "OK");
    Json& attributes = reply["Data"]["Profile"]["Data"];
    EXPECT_EQ(attributes["userId"], 4242);
    EXPECT_EQ(attributes["xpLevel"], "eNozBAAAMgAy");
    EXPECT_EQ(attributes["isDeviceChange"], false);
    EXPECT_EQ(reply["GlobalVersion"], -1);
    EXPECT_TRUE(DateTime::parse(attributes["timeEnergy"].get<std::string>()));

    EXPECT_EQ(update(4343, {{"xp", 5}})["Result"], "OK");
    EXPECT_EQ(profile(4343)["xp"], 5);
}

TEST_F(Profiles, OnlyAProfileThatWasReallyDeletedGetsTheWipeCode) {
    const int user = newPlayer();
    for (const int id : {user, user, 4242})
        EXPECT_EQ(call("profile/DeleteProfile", {{"userId", id}})["Result"], "OK");
    EXPECT_EQ(update(user, {{"xp", 5}})["Result"], "Error");
    restart();

    Json reply = welcome(user);
    EXPECT_EQ(reply["Result"], "OK");
    EXPECT_EQ(reply["Data"]["Profile"]["Result"], "Error");
    EXPECT_EQ(reply["Data"]["Profile"]["Code"], 209);
    EXPECT_EQ(welcome(4242)["Data"]["Profile"]["Result"], "OK");
}

TEST_F(Profiles, ASocialIdHasOneOwnerUntilThatProfileIsDeleted) {
    const int owner = newPlayer({{"fb_id", ""}});
    const int guest = newPlayer({{"fb_id", ""}, {"playerName", "Guest"}});
    const Json login = {{"playerName", "Asha"}, {"fb_id", "social-1"}, {"playerimagevalue", -1}};
    EXPECT_EQ(update(owner, login)["Result"], "OK");
    EXPECT_EQ(update(owner, login)["Result"], "OK");

    Json refusal = update(guest, login);
    EXPECT_EQ(refusal["Result"], "Error");
    EXPECT_EQ(refusal["Code"], 208);
    EXPECT_EQ(refusal["User Id Found"], owner);
    EXPECT_EQ(profile(guest)["playerName"], "Guest");
    EXPECT_EQ(profile(newPlayer(login))["fb_id"], "");

    call("profile/DeleteProfile", {{"userId", owner}});
    EXPECT_EQ(update(guest, login)["Result"], "OK");
    EXPECT_EQ(profile(guest)["fb_id"], "social-1");
}

TEST_F(Profiles, TheStorageVersionCountsEachPlayersAcceptedStores) {
    const int user = newPlayer();
    const auto store = [&](const Json& item) -> Json {
        return call("storage/StoreData", {{"userId", user}, {"data", Json::array({item})}})["Result"];
    };
    const auto fetch = [&](int id) {
        return call("storage/FetchDataMultiple", {{"userId", id}, {"keys", {"batData"}}});
    };
    Json damaged = storageItem("third");
    damaged["data"] = "thirb";

    EXPECT_EQ(store(storageItem("first")), "OK");
    EXPECT_EQ(store(storageItem("second")), "OK");
    EXPECT_EQ(store(damaged), "Error");
    restart();
    EXPECT_EQ(welcome(user)["GlobalVersion"], 1);
    EXPECT_EQ(fetch(user)["Data"]["batData"], storageItem("second"));
    EXPECT_EQ(fetch(newPlayer())["Result"], "Error");
}

}  // namespace
}  // namespace tallowby
