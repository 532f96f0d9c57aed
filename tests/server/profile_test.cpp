/*
 * Tests what the server keeps about a player: attributes, name, social id, stored items, and which
 * device may change them. The first group of tests works with the plain calls, and many restart
 * the server before reading back, so that they see what reached the disk. The `Devices` tests send
 * a device id with each call of theirs that is checked for permission. There an account belongs to
 * the device in its `unique_id`, and moves only to a device that was first refused the account's
 * social id. Refusals are told apart by their codes: 208 for a social id in use, 209 for a deleted
 * profile, 211 for the wrong device.
 */
#include <fmt/format.h>
#include <filesystem>

#include <map>

#include "names/name_rule.h"
#include "server/fixture.h"
#include "server/store/database.h"

namespace tallowby {
namespace {

using Profiles = ServerTest;

TEST_F(Profiles, ANewPlayerIsRegisteredAndGetsTheConfiguration) {
    // Quotes, an SQL statement and a letter outside ASCII must all come back as plain text.
    const std::string name = "O'Neil\");DROP TABLE profiles;--é";
    const int user = newPlayer({{"playerName", name}, {"unique_id", "phone"}, {"coins", coded(77)}});
    ASSERT_GT(user, 0);
    EXPECT_NE(newPlayer(), user);

    Json reply = welcome(user);
    EXPECT_EQ(reply["Result"], "OK");
    // The storage version before anything is stored; the first accepted store makes it 0.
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
    // The whole profile is compared, so a change to an attribute that the update did not name
    // fails the test too.
    Json expected = profile(user);
    const Json changes = {{"xp", 15}, {"xpLevel", coded(4)}, {"isDeviceChange", true}, {"SlotData", "eNoz"}};
    EXPECT_EQ(update(user, changes)["Result"], "OK");
    expected.update(changes);
    restart();
    EXPECT_EQ(profile(user), expected);
}

TEST_F(Profiles, ANameIsCountedInCharactersOfAnyScript) {
    std::string longest;
    // Each bat is four bytes in UTF-8, so a limit that counted bytes would refuse this name at a
    // quarter of its length.
    for (std::size_t i = 0; i < kMaxPlayerNameLength; ++i) longest += "🏏";
    const int user = newPlayer({{"playerName", longest}});
    EXPECT_EQ(profile(user)["playerName"], longest);
    EXPECT_EQ(update(user, {{"playerName", longest + "x"}})["Result"], "Error");
    const Json tooLong = {{"mode", "Guest"}, {"userId", -1}, {"data", {{"playerName", longest + "x"}}}};
    EXPECT_EQ(call("profile/WelcomeAPI", tooLong)["Result"], "Error");
    EXPECT_EQ(profile(user)["playerName"], longest);
}

std::string times(std::size_t count, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// Names that the name rule would change or that show nothing: a game never sends one.
const std::vector<std::string>& namesAgainstTheRule() {
    // The null character needs the counted constructor, since a string built from the literal
    // would end before it and repeat the empty name.
    static const std::vector<std::string> names = {
        " ",
        "   \t ",
        "",
        std::string(1, '\0'),
        "Ra\x01j",
        "Raj\u0085",
        "\uFEFFRaj",
        "e" + times(32, "\u0301"),
        times(32, "\u0301"),
        "\u200D",
        "\u2800\u2800",
        "\x1B[31mRaj",
        "\u202EjaR",
        " Raj",
        "Ｒａｊ",
        "Raj\uFFFE",
        times(kMaxPlayerNameLength + 1, "W"),
    };
    return names;
}

TEST_F(Profiles, ANameAgainstTheNameRuleIsRefusedAtEveryDoor) {
    const int user = newPlayer({{"playerName", "Asha"}});
    for (const std::string& name : namesAgainstTheRule()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(update(user, {{"playerName", name}})["Result"], "Error");
        const Json fresh = {{"mode", "Guest"}, {"userId", -1}, {"data", {{"playerName", name}}}};
        EXPECT_EQ(call("profile/WelcomeAPI", fresh)["Result"], "Error");
        // A report carries a name of its own, so the board has to apply the rule as well.
        const Json report{{"leaderboardId", 10},   {"userId", user},     {"value", 5},
                          {"saveOrdering", "add"}, {"ordering", "asce"}, {"top", 20},
                          {"higher", 1},           {"lower", 1},         {"playerName", name}};
        EXPECT_EQ(call("leaderboard/UpdateAndGetLeaderboard", report)["Result"], "Error");
    }
    // None of the refused calls may have left a part of itself behind.
    EXPECT_EQ(profile(user)["playerName"], "Asha");
    // Empty coins are refused like a bad name, and the player keeps the 3000 that a new one starts
    // with.
    EXPECT_EQ(update(user, {{"coins", ""}})["Result"], "Error");
    EXPECT_EQ(profile(user)["coins"], coded(3000));
}

TEST_F(Profiles, AStoredNameAgainstTheRuleIsMendedWhenTheServerStarts) {
    const int spaced = newPlayer({{"playerName", "Asha"}});
    const int blank = newPlayer({{"playerName", "Ravi"}});
    // Puts a row in `scores`, where the name is stored a second time and has to be mended
    // separately.
    const Json report{{"leaderboardId", 10},   {"userId", spaced},   {"value", 5},
                      {"saveOrdering", "add"}, {"ordering", "asce"}, {"top", 20},
                      {"higher", 1},           {"lower", 1},         {"playerName", "Asha"}};
    ASSERT_EQ(call("leaderboard/UpdateAndGetLeaderboard", report)["Result"], "OK");
    // The database is edited directly below, so the server must have closed it first. The inner
    // block then closes this connection before the restart.
    server.reset();
    {
        // As a server from before the rule left them, which sealed nothing at its stop.
        std::filesystem::remove(dataDir + "/server.db.seal");
        SQLite::Database database(dataDir + "/server.db", SQLite::OPEN_READWRITE);
        for (const auto& [user, name] :
             {std::pair{spaced, "\u202E  Asha\u3000 Rao "}, std::pair{blank, "\u2800 "}})
            server::prepare(database,
                            "UPDATE profiles SET attributes = json_set(attributes, '$.playerName', ?) "
                            "WHERE user_id = ?",
                            name, user)
                .exec();
        // No WHERE is needed, as the one report above left a single row.
        server::prepare(database, "UPDATE scores SET name = ?", "\u202E  Asha\u3000 Rao ").exec();
    }
    restart();
    // The direction mark is gone, the outer spaces are trimmed, and the ideographic space with its
    // neighbour has become one plain space.
    EXPECT_EQ(profile(spaced)["playerName"], "Asha Rao");
    // Nothing visible was left of this name, so the default takes its place.
    EXPECT_EQ(profile(blank)["playerName"], kDefaultPlayerName);
    // Another player's report shows the board as it is stored.
    Json byAnother = report;
    // With 1 point against 5 this player comes second, so the first row is still the mended one. A
    // report by its owner would have replaced the name that the test wants to see.
    byAnother.update({{"userId", blank}, {"value", 1}, {"playerName", "Ravi"}});
    EXPECT_EQ(call("leaderboard/UpdateAndGetLeaderboard", byAnother)["top"][0]["playerName"], "Asha Rao");
}

TEST_F(Profiles, AnIdFromAnotherServerIsRegisteredWithNothingThatWouldOverwriteTheGame) {
    // No player was registered under this id, and the server takes it over as it is instead of
    // issuing one.
    Json reply = welcome(4242);
    ASSERT_EQ(reply["Data"]["Profile"]["Result"], "OK");
    Json& attributes = reply["Data"]["Profile"]["Data"];
    EXPECT_EQ(attributes["userId"], 4242);
    EXPECT_EQ(attributes["xpLevel"], "eNozBAAAMgAy");
    EXPECT_EQ(attributes["isDeviceChange"], false);
    EXPECT_EQ(reply["GlobalVersion"], -1);
    EXPECT_TRUE(DateTime::parse(attributes["timeEnergy"].get<std::string>()));

    // An update is enough to register an unknown id; no welcome has to come first.
    EXPECT_EQ(update(4343, {{"xp", 5}})["Result"], "OK");
    EXPECT_EQ(profile(4343)["xp"], 5);
}

TEST_F(Profiles, OnlyAProfileThatWasReallyDeletedGetsTheWipeCode) {
    const int user = newPlayer();
    // Deleting twice, or deleting an id that was never registered, is accepted, so a device can
    // repeat the call.
    for (const int id : {user, user, 4242})
        EXPECT_EQ(call("profile/DeleteProfile", {{"userId", id}})["Result"], "OK");
    EXPECT_EQ(update(user, {{"xp", 5}})["Result"], "Error");
    restart();

    Json reply = welcome(user);
    EXPECT_EQ(reply["Result"], "OK");
    // The call as a whole succeeds, and only its profile part carries the error. The mark of the
    // deletion has outlived the restart.
    EXPECT_EQ(reply["Data"]["Profile"]["Result"], "Error");
    EXPECT_EQ(reply["Data"]["Profile"]["Code"], 209);
    // The deletion of 4242 found no profile, so it left no mark and the id can still be
    // registered.
    EXPECT_EQ(welcome(4242)["Data"]["Profile"]["Result"], "OK");
}

TEST_F(Profiles, ASocialIdHasOneOwnerUntilThatProfileIsDeleted) {
    // Both players start with an empty social id, which belongs to nobody and cannot clash.
    const int owner = newPlayer({{"fb_id", ""}});
    const int guest = newPlayer({{"fb_id", ""}, {"playerName", "Guest"}});
    const Json login = {{"playerName", "Asha"}, {"fb_id", "social-1"}, {"playerimagevalue", -1}};
    EXPECT_EQ(update(owner, login)["Result"], "OK");
    // Logging in again with one's own id is no conflict.
    EXPECT_EQ(update(owner, login)["Result"], "OK");

    Json refusal = update(guest, login);
    EXPECT_EQ(refusal["Result"], "Error");
    EXPECT_EQ(refusal["Code"], 208);
    EXPECT_EQ(refusal["User Id Found"], owner);
    // The refusal covers the whole update: the name sent along with the taken id is not stored
    // either.
    EXPECT_EQ(profile(guest)["playerName"], "Guest");
    // A registration with a taken id still succeeds, but the new player gets no social id.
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
    // Keeps the checksum of "third" over other data, as if the item had been damaged on the way.
    Json damaged = storageItem("third");
    damaged["data"] = "thirb";

    EXPECT_EQ(store(storageItem("first")), "OK");
    EXPECT_EQ(store(storageItem("second")), "OK");
    EXPECT_EQ(store(damaged), "Error");
    restart();
    // Counted from -1, two accepted stores give 1. The damaged one did not count.
    EXPECT_EQ(welcome(user)["GlobalVersion"], 1);
    EXPECT_EQ(fetch(user)["Data"]["batData"], storageItem("second"));
    EXPECT_EQ(fetch(newPlayer())["Result"], "Error");
}

/// The profile tests' calls, as one device or another.
class Devices : public ServerTest {
protected:
    // Sets the device that asks, which may differ from the `unique_id` that the account holds.
    Json as(const std::string& device, const std::string& path, Json fields) const {
        fields["deviceId"] = device;
        return call(path, fields);
    }

    // Every call registers another account, even for a device that already has one.
    int accountOf(const std::string& device) const {
        return newPlayer({{"unique_id", device}, {"playerName", "Asha"}});
    }

    /// `device` is refused the social id of `user`, and so may take that account over.
    void refuseSocialIdOf(int user, const std::string& device) const {
        // Made from the user's id, so that accounts set up in the same test never compete for one
        // social id.
        const std::string socialId = "social-" + std::to_string(user);
        // The holder claims the social id first; without an owner there would be nothing to
        // refuse.
        EXPECT_EQ(as(profile(user)["unique_id"], "profile/UpdateProfile",
                     {{"mode", "FB"}, {"userId", user}, {"fb_id", socialId}})["Result"],
                  "OK");
        // The device asks on behalf of a fresh account of its own. The refusal is what lets it
        // take over `user` later.
        const Json refusal = as(device, "profile/UpdateProfile",
                                {{"mode", "FB"}, {"userId", accountOf(device)}, {"fb_id", socialId}});
        EXPECT_EQ(refusal["Code"], 208);
    }

    Json welcomeAs(const std::string& device, int user) const {
        return as(device, "profile/WelcomeAPI", {{"mode", "Guest"}, {"userId", user}});
    }
};

TEST_F(Devices, OnlyTheHoldingDeviceChangesAnAccountAndARefusedSocialLoginMayTakeItOver) {
    enum class Asker { Holder, Other, Refused };
    struct Row {
        const char* what;
        std::string path;
        Json fields;
        // What a device may do without holding the account: one with no claim to it, and one that
        // was refused its social id. The holder may do everything in the table.
        bool byOther, byRefused;
        /// Accepted from the device that holds the account, or takes it over, it moves the version.
        bool numbered = true;
    };
    const Json report = {{"leaderboardId", 10}, {"value", 5}, {"top", 3}, {"playerName", "Asha"}};
    const std::vector<Row> rows = {
        {"an update", "profile/UpdateProfile", {{"xp", 9}}, false, false},
        {"the device's id", "profile/UpdateProfile", {{"unique_id", "$asker"}}, false, true},
        {"a store", "storage/StoreData", {{"data", Json::array({storageItem("bats")})}}, false, false},
        {"a board report", "leaderboard/UpdateAndGetLeaderboard", report, false, false},
        {"a deletion", "profile/DeleteProfile", Json::object(), false, true, false},
        {"a read", "profile/GetProfile", Json::object(), true, true, false},
    };
    const std::map<Asker, std::string> devices = {
        {Asker::Holder, "phone"}, {Asker::Other, "tablet"}, {Asker::Refused, "laptop"}};

    for (const Row& row : rows) {
        for (const auto& [asker, device] : devices) {
            SCOPED_TRACE(fmt::format("{} by the {}", row.what, device));
            // A new account for each of the 18 cases, since a deletion or a takeover would spoil
            // it for the next.
            const int user = accountOf("phone");
            refuseSocialIdOf(user, "laptop");
            const Json before = profile(user);
            // Read after the setup, because binding the social id was itself a change by the
            // holder.
            const int version = welcomeAs("phone", user)["AccountVersion"];

            Json fields = row.fields;
            fields.update(Json{{"mode", "Guest"}, {"userId", user}});
            // Fills in the placeholder, so that each device asks to have the account for itself.
            if (fields.contains("unique_id")) fields["unique_id"] = device;
            const Json reply = as(device, row.path, fields);

            const bool allowed =
                asker == Asker::Holder || (asker == Asker::Other ? row.byOther : row.byRefused);
            if (!allowed) {
                // `value` gives 0 when the reply has no code, so a call that was wrongly accepted
                // fails here instead of throwing.
                EXPECT_EQ(reply.value("Code", 0), 211);
                // A refused call must leave both the profile and its version as they were.
                EXPECT_EQ(profile(user), before);
                EXPECT_EQ(welcomeAs("phone", user)["AccountVersion"], version);
                continue;
            }
            EXPECT_EQ(reply["Result"], "OK") << reply;
            // A change of the holder's moves the account's version on. A read says the version that it read.
            if (row.path == "profile/GetProfile") {
                EXPECT_EQ(reply["AccountVersion"], version);
                continue;
            }
            const bool counts = reply.contains("AccountVersion");
            // A device that does not hold the account gets a version only by taking it over, which
            // is the call that sends `unique_id`. A deletion gets none, whoever asks.
            EXPECT_EQ(counts, row.numbered && (asker == Asker::Holder || fields.contains("unique_id")));
            if (counts) {
                EXPECT_GT(reply["AccountVersion"], version);
            }
        }
    }
}

TEST_F(Devices, ATakeoverMovesTheAccountForGood) {
    const int user = accountOf("phone");
    refuseSocialIdOf(user, "laptop");
    const Json takeover = {{"mode", "FB"}, {"userId", user}, {"unique_id", "laptop"}};
    // Naming itself in `unique_id` is how the laptop takes the account.
    EXPECT_EQ(as("laptop", "profile/UpdateProfile", takeover)["Result"], "OK");
    restart();

    EXPECT_EQ(as("phone", "profile/UpdateProfile", {{"mode", "FB"}, {"userId", user}, {"xp", 3}})["Code"],
              211);
    EXPECT_EQ(as("laptop", "profile/UpdateProfile", {{"mode", "FB"}, {"userId", user}, {"xp", 4}})["Result"],
              "OK");
    // The grant is spent: the old device cannot take it back by the same way.
    const Json back = {{"mode", "FB"}, {"userId", user}, {"unique_id", "phone"}};
    EXPECT_EQ(as("phone", "profile/UpdateProfile", back)["Code"], 211);
    EXPECT_EQ(profile(user)["unique_id"], "laptop");
    // The laptop's 4 was stored, and the phone's refused 3 left no trace.
    EXPECT_EQ(profile(user)["xp"], 4);
}

TEST_F(Devices, TheAccountVersionFollowsTheDevicesNumbersAndNeverGoesBack) {
    const int user = accountOf("phone");
    // Sends one update with the given number, or without a number for null, and returns the
    // version in the reply, which is null if there is none.
    const auto change = [&](const Json& number) {
        Json fields = {{"mode", "Guest"}, {"userId", user}, {"xp", 1}};
        if (!number.is_null()) fields["accountVersion"] = number;
        return as("phone", "profile/UpdateProfile", fields)["AccountVersion"];
    };
    EXPECT_EQ(welcomeAs("phone", user)["AccountVersion"], 1) << "a registration";
    // A device may skip ahead: the version jumps from 1 to 5.
    EXPECT_EQ(change(5), 5);
    EXPECT_EQ(change(3), 5) << "a change that was overtaken";
    // Without a number the server counts on by itself, from 5 to 6.
    EXPECT_EQ(change(nullptr), 6) << "a change that the device did not number";
    EXPECT_EQ(change(-1), nullptr) << "a number that no device gives";
    restart();
    // Still 6, so the update numbered -1 moved nothing and the version outlived the restart.
    EXPECT_EQ(welcomeAs("phone", user)["AccountVersion"], 6);

    // An id that this server never issued is the welcoming device's, and known to be behind it.
    Json stranger = welcomeAs("tablet", 4242);
    // At 0 it is below the 1 of a registered account, so a device that has numbered any change is
    // ahead of it.
    EXPECT_EQ(stranger["AccountVersion"], 0);
    EXPECT_EQ(stranger["Data"]["Profile"]["Data"]["unique_id"], "tablet");
    // The welcome made the tablet the holder, so another device is refused as on any account.
    EXPECT_EQ(as("phone", "profile/UpdateProfile", {{"mode", "Guest"}, {"userId", 4242}, {"xp", 1}})["Code"],
              211);
}
}  // namespace
}  // namespace tallowby
