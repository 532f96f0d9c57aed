/*
 * Holds each backend operation to the exact address and JSON body it sends. The sources of the
 * bodies are first filled with telling values, and a table gives the expected path and fields of
 * each operation in a shorthand. The fixture sends an operation, expands the shorthand from the
 * same game's state and looks for the whole line in the game's log. The last test takes the same
 * table to the server and judges its replies instead.
 */
#include "backend/backend_test.h"
#include "backend/leaderboard/board_reports.h"
#include "backend/requests/account_version.h"
#include "backend/rooms/room_contracts.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "platform/codecs.h"
#include "platform/text.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;
using testing::Contains;

/// Gives every source of a body a value of its own.
void setEverySource() {
    PlayerProfileManager& profile = PlayerProfileManager::instance();
    profile.setLoginType("Guest");
    profile.setPlayerUser_Id(77);
    // The quote and the backslash put the body's escaping to the test: $name in the table stands
    // for this name as JSON must write it.
    profile.setPlayerName("A \"B\\");
    profile.setPlayerFb_Id("social-1");
    profile.setPlayerImageValue(4);
    profile.setPlayerSelectedCountry(2);
    profile.setPlayerSelectedCity(-1);
    // The five counts run from 21 to 25 without a repeat, so two totals swapped in a body would
    // show.
    profile.setPlayerTotalChallengesClearedWins(coded(21));
    profile.setPlayerTotalMultiplayerMatchesWins(coded(22));
    profile.setPlayerTotalMultiplayerMatchesPlayed(coded(23));
    profile.setPlayerChallengeTotalRuns(coded(24));
    profile.setPlayerMultiplayerTotalRuns(coded(25));

    EconomyManager& wallet = EconomyManager::instance();
    wallet.setMasterXp(13);
    wallet.setMasterXpLevel(coded(5));
    wallet.setMasterCoins(coded(1200));
    wallet.setMasterDiamonds(coded(34));
    wallet.setMaxEnergy(coded(11));
    wallet.setMasterEnergy(coded(6));
    // The energy body must give back this very text, so the time has to come through both parsing
    // and formatting unchanged.
    wallet.energyTime = *DateTime::parse("02-03-2024 04:05:06");
    wallet.selectLobbyData.catagoryID = 3;
    // These two scores come back as the values 57 and 1 of today's boards, and their order gives
    // them the report endings -1 and -2.
    reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 57);
    reportToTodaysBoard(UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, 1);

    AllAdsController::instance().coin.startTime = *DateTime::parse("07-08-2024 09:10:11");
    AllAdsController::instance().coin.adCounter = 2;
    HttpRequestHandler::instance().requestList.FoundUserid = 88;
    HttpRequestHandler::instance().isDeviceChange = true;
    // This is 2^53 + 1, the first whole number that a double cannot hold. If the id passed through
    // one on its way into the JSON, it would come out ending in 992.
    roomState().REAL_TIME_CLIENT_ID = 9'007'199'254'740'993;
    roomState().roomName = "room-1";
    roomState().opponentPlayerId = 99;
    prefs().setString("MatchOnRecordId", "room-1/3");

    // Some of these go out under other names: the 8 as NewUserAdCounter, 12345 as coinTime and
    // True as coinClaim.
    prefs().setInt("NewUserTotalMatchPlayed", 8);
    prefs().setString("CountryCode", "NZ");
    prefs().setString("REWARD_TIME_SERVER_freecoins", "12345");
    prefs().setString("isFirstTimeClaimed1", "True");
}

/// Writes ' as ", <N> as the coded N, and the texts that differ from run to run.
std::string expand(std::string fields) {
    // Reads the running game's singletons, so expand has to be called inside the game's run. The
    // text is kept because $crc is the checksum of this encoded form, not of the JSON within it.
    const std::string bats =
        encodeBase64(zipText(BatNGlovesUpgradeManager::instance().GetJsonString_And_SaveServer()));
    // Quotes are turned first, while the text is still the table's own; an apostrophe in a device
    // id or in the slots' text, put in later, stays as it is.
    fields = replaceAll(fields, "'", "\"");
    // Just the numbers listed here are expanded. A coded value new to the table must be added, or
    // its <N> stays in the expected text and the comparison fails.
    for (const int value : {5, 6, 11, 21, 22, 23, 24, 25, 34, 1200}) {
        fields = replaceAll(fields, fmt::format("<{}>", value), '"' + coded(value) + '"');
    }
    fields = replaceAll(fields, "$name", R"(A \"B\\)");
    fields = replaceAll(fields, "$device", platform().device().facts().uniqueId);
    fields = replaceAll(fields, "$slots", BagSlotManager::instance().allSlotDataSaveString());
    return replaceAll(replaceAll(fields, "$bats", bats), "$crc", std::to_string(crc32Of(bats)));
}

/// With the name of the report that stands, if any.
std::string board(int id, int value, std::string_view report = "") {
    // Still in shorthand: the quotes and $name are left for expand. Without a report the reportId
    // key is missing altogether rather than empty.
    return fmt::format(
        "'leaderboardId':{},'userId':77,'value':{},'saveOrdering':'add','ordering':'asce','top':20,"
        "'higher':1,'lower':1,'playerName':'$name'{}",
        id, value, report.empty() ? "" : fmt::format(",'reportId':'{}'", report));
}

// The fields are the inside of the body, without its braces and without the appId, secretKey and
// deviceId that expectSent puts in front. The path lacks the common prefix and the .php ending.
struct Call {
    HTTP_STATE state;
    std::string path;
    std::string fields;
};

// The order of the rows matters. Today's boards expect the first two reports, so they must stand
// before UPDATE_PROFILE_SAVE_BAG_DATA, where the first test waits and fills the sources again.
std::vector<Call> everyCall() {
    const std::string client = "'clientId':9007199254740993";
    const std::string own = "'mode':'Guest','userId':77";
    const std::string update = "profile/UpdateProfile";
    const std::string boards = "leaderboard/UpdateAndGetLeaderboard";
    const std::string reopen = "'auto':false,'closed':false,'name':'room-1'";
    // Two ids are told apart here: GET_PROFILE_API and DELETE_PROFILE_API carry the found id 88,
    // while GET_PROFILE_FORJOINCREATE_API and DELETE_PROFILE_API_DEBUG carry the player's own 77.
    return {
        {TIME_API_JOIN_CLOSEST, "realtime/JoinClosest",
         client + ",'score':5,'catagory':3,'auto':true,'userId':77"},
        {FETCH_ROOM_DETAILS_FROMID, "realtime/FetchRoomsDetailsFromId", client},
        {LEAVE_GAME, "realtime/LeaveGame", client},
        {LEAVE_ROOM, "realtime/LeaveRoom", client + ",'name':'room-1'"},
        {WELCOME_API, "profile/WelcomeAPI", own},
        {UPDATE_PROFILE_FBID, update, own + ",'playerName':'$name','playerimagevalue':4"},
        {UPDATE_PROFILE_MATCH_DETAILS, update, own + ",'xp':13,'xpLevel':<5>,'coins':<1200>,'diamonds':<34>"},
        {UPDATE_PROFILE_FLAG, update, own + ",'playerSelectedCountry':2,'playerSelectedCity':-1"},
        {UPDATE_PROFILE_RUN_MATCHES, update,
         own +
             ",'challengeTotalRuns':<24>,'multiplayerTotalRuns':<25>,'playerTotalChallengesClearedWins':<21>,"
             "'playerTotalMultiplayerMatchesWins':<22>,'playerTotalMultiplayerMatchesPlayed':<23>"},
        {UPDATE_CHALLENGE_GLOBAL_LEADERBOARD, boards, board(1, 24)},
        {UPDATE_CHALLENGE_TODAY_LEADERBOARD, boards, board(10, 57, "$device-1")},
        {UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD, boards, board(3, 22)},
        {UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, boards, board(11, 1, "$device-2")},
        {TIME_API_JOIN_AND_CREATE_ROOM, "realtime/JoinOrCreateRoom",
         client + ",'score':5,'catagory':3,'name':'room-1','userId':77"},
        {UPDATE_ROOM_DETAILS, "realtime/UpdateRoomDetails", reopen},
        {GET_PROFILE_API, "profile/GetProfile", "'mode':'Guest','userId':88"},
        {DELETE_PROFILE_API, "profile/DeleteProfile", "'userId':88"},
        {STORE_DATA_API, "storage/StoreData",
         "'userId':77,'data':[{'key':'batData','data':'$bats','checksum':'$crc'}]"},
        {FETCH_DATA_API, "storage/FetchDataMultiple", "'userId':77,'keys':['batData']"},
        {UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT, update,
         own + ",'CoinTimeRewardADS':'07-08-2024 09:10:11','CoinCountRewardADS':2"},
        {UPDATE_PROFILE_SAVE_BAG_DATA, update, own + ",'SlotData':'$slots'"},
        {UPDATE_PROFILE_ENERGY_DATA, update,
         own + ",'maxEnergy':<11>,'energy':<6>,'timeEnergy':'02-03-2024 04:05:06'"},
        {UPDATE_PROFILE_FTUE_COMPLETED, update, own + ",'completeFTUE':'1'"},
        {UPDATE_PROFILE_UUID, update, own + ",'unique_id':'$device'"},
        {UPDATE_PROFILE_DEVICE_CHANGE, update, own + ",'isDeviceChange':true"},
        {FETCH_ROOM_DETAILS_FROMUSERID, "realtime/FetchRoomsDetailsFromUserId", "'userId':77"},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID, "realtime/FetchRoomsDetailsFromUserId", "'userId':77"},
        {UPDATE_ROOM_FORJOINCREATE_DETAILS, "realtime/UpdateRoomDetails", reopen},
        {GET_PROFILE_FORJOINCREATE_API, "profile/GetProfile", own},
        {GET_MATCH_VERDICT, "realtime/MatchVerdict", "'userId':77,'matchId':'room-1/3'"},
        {UPDATE_PROFILE_COIN_TIMER, update, own + ",'coinTime':'12345','coinClaim':'True'"},
        {UPDATE_PROFILE_NEW_USER_AD_COUNTER, update, own + ",'NewUserAdCounter':8"},
        {UPDATE_COUNTRY_CODE, update, own + ",'CountryCode':'NZ'"},
        {DELETE_PROFILE_API_DEBUG, "profile/DeleteProfile", "'userId':77"},
    };
}

class RequestBodies : public BackendTest {
protected:
    void SetUp() override {
        // Doubled braces come out of fmt as single ones, so the setting ends in rooms-{0}/. The
        // game fills that place itself, which gives the rooms-3/ that expectSent looks for.
        game =
            &player({.settings = fmt::format(R"({{"addresses": {{"realtime": "http://{}/rooms-{{0}}/"}}}})",
                                             serverAddress())});
    }

    void expectSent(const Call& call) {
        const std::string base = call.path.starts_with("realtime/") ? "rooms-3/" : "";
        // Without this, a line left by an earlier send of the same operation could satisfy the
        // check.
        game->log().clear();
        const std::string fields = game->run([&] {
            addHttpRequest(call.state);
            // Each change to the account goes out under a number of its own.
            const std::string number =
                isAccountChange(call.state) ? fmt::format(",\"accountVersion\":{}", heldVersion()) : "";
            // The version is read after the request was added and within the same run, so no frame
            // passes between the two. It is appended after expand because its quotes are already
            // real ones.
            return expand(call.fields) + number;
        });
        const std::string device = game->run([] { return platform().device().facts().uniqueId; });
        // A log line is the operation's name, the body, four spaces and the address. The whole
        // line is compared, so a field that is added, lost or moved fails as well.
        EXPECT_THAT(game->log(), Contains(fmt::format(
                                     R"({} {{"appId":3,"secretKey":"","deviceId":"{}",{}}}    )"
                                     R"(http://{}/{}com/haldex/api/client/{}.php)",
                                     nameOf(call.state), device, fields, serverAddress(), base, call.path)));
    }

    HeadlessGame* game = nullptr;
};

TEST_F(RequestBodies, EveryOperationHasItsExactAddressAndBody) {
    game->run(setEverySource);
    for (const Call& call : everyCall()) {
        // A bag's update goes only once its payout has reached the backend, and every change only
        // once the backend has the device's takeover.
        if (call.state == UPDATE_PROFILE_SAVE_BAG_DATA || call.state == UPDATE_PROFILE_DEVICE_CHANGE) {
            game->wait(0.5);
            // Replies that came in during the wait may have changed the sources, as a booked score
            // does, so they are filled again before the next body is compared.
            game->run(setEverySource);
        }
        expectSent(call);
    }

    // Sent apart from the table, since it has no body and its address follows another pattern than
    // the one in expectSent.
    game->run([] { addHttpRequest(GET_TIME); });
    EXPECT_THAT(game->log(), Contains("GET_TIME null    http://" + serverAddress() + "/util/GetCountry.php"));
    // The one added is GET_TIME. A new operation without a row in the table fails here.
    EXPECT_EQ(everyCall().size() + 1, allOperations().size());
}

TEST_F(RequestBodies, ATodayScoreIsSentUntilBookedAndASocialIdOnlyAfterALogin) {
    game->run(setEverySource);
    const std::string boards = "leaderboard/UpdateAndGetLeaderboard";
    // Under a name by which the backend books it once.
    expectSent({UPDATE_CHALLENGE_TODAY_LEADERBOARD, boards, board(10, 57, "$device-1")});
    expectSent({UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, boards, board(11, 1, "$device-2")});
    game->wait(0.5);
    // Nothing was reported since, so once the first scores are booked the same calls carry the
    // value 0 and no report name.
    expectSent({UPDATE_CHALLENGE_TODAY_LEADERBOARD, boards, board(10, 0)});
    expectSent({UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, boards, board(11, 0)});

    // A guest's body leaves out fb_id even though the profile holds one, as the table's row shows;
    // with this login type it must appear.
    game->run([] { PlayerProfileManager::instance().setLoginType("FB"); });
    expectSent({UPDATE_PROFILE_FBID, "profile/UpdateProfile",
                "'mode':'FB','userId':77,'playerName':'$name','fb_id':'social-1','playerimagevalue':4"});
}

TEST_F(RequestBodies, ANewPlayersWelcomeCarriesTheWholeProfile) {
    game->run(setEverySource);
    // With the id 77 the welcome carries just the mode and the id. An id of -1 is what makes it
    // carry the data as well.
    game->run([] { PlayerProfileManager::instance().setPlayerUser_Id(-1); });
    expectSent(
        {WELCOME_API, "profile/WelcomeAPI",
         "'mode':'Guest','userId':-1,'data':{'isDeviceChange':true,'WhoWinner':0,'unique_id':'$device',"
         "'fb_id':'social-1','playerName':'$name','playerimagevalue':4,'playerSelectedCountry':2,"
         "'playerSelectedCity':-1,'playerTotalChallengesClearedWins':<21>,"
         "'playerTotalMultiplayerMatchesWins':<22>,'playerTotalMultiplayerMatchesPlayed':<23>,"
         "'challengeTotalRuns':<24>,'multiplayerTotalRuns':<25>,'xp':13,'xpLevel':<5>,'coins':<1200>,"
         "'diamonds':<34>,'maxEnergy':<11>,'energy':<6>,'timeEnergy':'02-03-2024 04:05:06',"
         "'CoinTimeRewardADS':'07-08-2024 09:10:11','CoinCountRewardADS':2,'SlotData':'$slots',"
         "'completeFTUE':'0','hitAreaSetting':'','NewUserAdCounter':0,'CountryCode':'','coinTime':'',"
         "'coinClaim':'false'}"});
    // These were filled with 8 and NZ. The body above goes out without them, and the preferences
    // must have been reset too, not just the text.
    EXPECT_EQ(game->prefs().getInt("NewUserTotalMatchPlayed"), 0);
    EXPECT_EQ(game->prefs().getString("CountryCode"), "");
}

TEST_F(BackendTest, TheServerUnderstandsEveryBody) {
    HeadlessGame& game = player();
    for (const Call& call : everyCall()) {
        // Filled anew for each call, because the reply to the one before may have changed what the
        // next body is made from.
        game.run(setEverySource);
        const JsonReader reply = JsonReader::parse(ask(game, call.state));
        // There is no such room, and no such found profile.
        const bool mayRefuse = call.path.starts_with("realtime/") || call.state == GET_PROFILE_API;
        // An OK is enough for any call, including those that may be refused.
        if (reply["Result"].text() == "OK") continue;
        EXPECT_TRUE(mayRefuse) << nameOf(call.state) << ": " << reply.json();
        // A permitted refusal must still say that something was not found; a different code fails
        // the test.
        EXPECT_THAT(reply["Code"].integer(), testing::AnyOf(210, 404)) << nameOf(call.state);
    }
}

}  // namespace
}  // namespace tallowby
