/*
 * Fixes the texts of the keys, and a few values, that go with the backend's requests and profiles.
 * What counts outside the program is a constant's text and not its name, so a constant can be
 * renamed freely while its string has to stay letter for letter. The strings are views of
 * literals, which last for the whole run, so a view can be kept anywhere. Three entries are
 * functions instead, because a setting is known only at run time.
 */
#pragma once

#include <string>
#include <string_view>

/// The backend's vocabulary: the keys of request bodies, and of the profile that replies carry back.
namespace tallowby::VexmoorConstants {

// These three are settings.
int AppId_HaldexService();
// Returned by value: keep the string itself for as long as a string_view of it is in use, or the
// view dangles.
std::string SecretKey_HaldexService();
/// The match relay's address.
std::string SOCKET_STRING_URL();

inline constexpr std::string_view ATTRIBUTE_CLIENT_ID = "clientId";
inline constexpr std::string_view data_ATTRIBUTE = "data";
inline constexpr std::string_view ATTRIBUTE_APP_ID = "appId";
inline constexpr std::string_view ATTRIBUTE_SECRET_KEY = "secretKey";
inline constexpr std::string_view ATTRIBUTE_USERID = "userId";
inline constexpr std::string_view ATTRIBUTE_SCORE = "score";
// Keys match letter by letter, so this spelling has to stay for as long as the other side uses it.
inline constexpr std::string_view ATTRIBUTE_CATAGORY = "catagory";
inline constexpr std::string_view ATTRIBUTE_AUTO = "auto";
inline constexpr std::string_view ATTRIBUTE_CLOSED = "closed";
// A room's name goes under the plain "name"; the player's has its own key, "playerName".
inline constexpr std::string_view ATTRIBUTE_ROOMNAME = "name";
inline constexpr std::string_view ATTRIBUTE_MODE = "mode";
inline constexpr std::string_view ATTRIBUTE_FB_ID = "fb_id";
inline constexpr std::string_view ATTRIBUTE_DEVICE_CHANGE = "isDeviceChange";
inline constexpr std::string_view ATTRIBUTE_UNIQUE_ID = "unique_id";
inline constexpr std::string_view ATTRIBUTE_PLAYERNAME = "playerName";
inline constexpr std::string_view ATTRIBUTE_PLAYER_IMAGE_VALUE = "playerimagevalue";
inline constexpr std::string_view ATTRIBUTE_ISFTUECOMPLETE = "completeFTUE";
inline constexpr std::string_view ATTRIBUTE_HITTING_AREA = "hitAreaSetting";
// Capitals vary from key to key ("WhoWinner" and "CountryCode", but "coinTime"), so use the
// constant rather than typing the key.
inline constexpr std::string_view ATTRIBUTE_WHO_WINNER = "WhoWinner";
inline constexpr std::string_view ATTRIBUTE_NEW_USER_ADCOUNTER = "NewUserAdCounter";
inline constexpr std::string_view ATTRIBUTE_COUNTRY_CODE = "CountryCode";
inline constexpr std::string_view ATTRIBUTE_XP = "xp";
inline constexpr std::string_view ATTRIBUTE_XPLEVEL = "xpLevel";
inline constexpr std::string_view ATTRIBUTE_COINS = "coins";
inline constexpr std::string_view ATTRIBUTE_DIAMONDS = "diamonds";
inline constexpr std::string_view ATTRIBUTE_MAX_ENERGY = "maxEnergy";
inline constexpr std::string_view ATTRIBUTE_CURRENT_ENERGY = "energy";
inline constexpr std::string_view ATTRIBUTE_TIME_OF_ENERGY = "timeEnergy";
inline constexpr std::string_view ATTRIBUTE_SLOT_BAG_DATA = "SlotData";
// This key and the next are the time and the count of the video reward; "coinTime" further down is
// a separate key.
inline constexpr std::string_view ATTRIBUTE_COIN_VIDEO_REWARD_TIME = "CoinTimeRewardADS";
inline constexpr std::string_view ATTRIBUTE_COIN_VIDEO_REWARD_COUNT = "CoinCountRewardADS";
inline constexpr std::string_view ATTRIBUTE_COUNTRY_FLAG = "playerSelectedCountry";
inline constexpr std::string_view ATTRIBUTE_CITY_FLAG = "playerSelectedCity";
inline constexpr std::string_view ATTRIBUTE_TOTAL_CHALLENGE_CLEARED_WINS = "playerTotalChallengesClearedWins";
inline constexpr std::string_view ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_PLAYED =
    "playerTotalMultiplayerMatchesPlayed";
inline constexpr std::string_view ATTRIBUTE_TOTAL_MULTIPLAYER_MATCHES_WINS =
    "playerTotalMultiplayerMatchesWins";
inline constexpr std::string_view ATTRIBUTE_CHALLENGE_TOTAL_RUNS = "challengeTotalRuns";
inline constexpr std::string_view ATTRIBUTE_MULTIPLAYER_TOTAL_RUNS = "multiplayerTotalRuns";
inline constexpr std::string_view ATTRIBUTE_COIN_TIME = "coinTime";
inline constexpr std::string_view ATTRIBUTE_FIRST_TIME_COIN_CLAIMED = "coinClaim";
inline constexpr std::string_view ATTRIBUTE_LEADERBOARD_ID = "leaderboardId";
// The text is "value", whereas ATTRIBUTE_SCORE is "score": the two constants cannot stand in for
// each other.
inline constexpr std::string_view ATTRIBUTE_CHALLENGE_SCORE = "value";
// Differs from the next key only by its prefix, so the two are easily swapped; their values are
// VALUE_SAVEODERING and VALUE_ORDERING.
inline constexpr std::string_view ATTRIBUTE_SAVE_ORDERING = "saveOrdering";
inline constexpr std::string_view ATTRIBUTE_ORDERING = "ordering";
inline constexpr std::string_view ATTRIBUTE_TOP_PLAYER = "top";
inline constexpr std::string_view ATTRIBUTE_HIGHER_PLAYER = "higher";
inline constexpr std::string_view ATTRIBUTE_LOWER_PLAYER = "lower";

// Of a bat, in the configuration and in the cloud copy.
inline constexpr std::string_view ATTRIBUTE_BATID = "batId";
inline constexpr std::string_view ATTRIBUTE_BATNAME = "batName";
inline constexpr std::string_view ATTRIBUTE_BATTYPE = "batType";
inline constexpr std::string_view ATTRIBUTE_UNLOCKTEXT = "unlockText";
inline constexpr std::string_view ATTRIBUTE_ISLOCK = "isLock";
inline constexpr std::string_view ATTRIBUTE_INITIAL_REDUCE_STUMP_HITS_VALUE = "initialReduceStumpHitsValue";
inline constexpr std::string_view ATTRIBUTE_INITIAL_REDUCE_CATCHES_VALUE = "initialReduceCatchesValue";

/// The cloud storage item that holds the bat catalogue.
inline constexpr std::string_view SAVE_STORAGE_KEY = "batData";

// Today's boards have ids of their own, 10 beside the global 1 for challenges and 11 beside 3 for
// multiplayer, so the id alone tells both the mode and the period.
inline constexpr int VALUE_CHALLENGE_GLOBAL_LEADERBOARD_ID = 1;
inline constexpr int VALUE_CHALLENGE_TODAY_LEADERBOARD_ID = 10;
inline constexpr int VALUE_MULTIPLAYER_GLOBAL_LEADERBOARD_ID = 3;
inline constexpr int VALUE_MULTIPLAYER_TODAY_LEADERBOARD_ID = 11;
inline constexpr std::string_view VALUE_SAVEODERING = "add";
inline constexpr std::string_view VALUE_ORDERING = "asce";
// These three go by name with the keys "top", "higher" and "lower", and are integers where the two
// values above are text.
inline constexpr int VALUE_TOP_PLAYER = 20;
inline constexpr int VALUE_HIGHER_PLAYER = 1;
inline constexpr int VALUE_LOWER_PLAYER = 1;

}  // namespace tallowby::VexmoorConstants
