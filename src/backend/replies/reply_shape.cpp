/*
 * Keeps a table of the values that backend replies must hold and reads a reply against it before
 * anything is applied. requireWholeReply picks the shapes that match the request's state, the
 * outcome and an optional gate, and splits each field's path into steps. require then walks the
 * JSON along those steps and hands what it reaches to a small check function. A check returns
 * nothing and reports a bad value by throwing; requireWholeReply catches that and throws again
 * with the field's path in front. The table is built once and shared by later calls.
 */
#include "backend/replies/reply_shape.h"

#include <fmt/format.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "collection/bags/bag_slot.h"
#include "collection/bats/catalogue.h"
#include "platform/clock.h"
#include "platform/codecs.h"
#include "platform/json_reader.h"
#include "platform/text.h"
#include "player/record/coded_number.h"
#include "player/record/save_format.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

/// Throws when the value is not what its handler reads.
using Check = void (*)(const JsonReader& value);

/// A path of keys separated by "/", where "*" stands for each member of a list.
struct Field {
    // Views a string literal of the table, so nothing here has to own the text. A key may hold
    // spaces, as "User Id Found" does, but not a "/", which would split it in two.
    std::string_view path;
    Check check;
    // Excuses a key that is absent, at any step of the path and not just the last. A value that is
    // present must still pass its check.
    bool optional = false;
};

/// What a reply of one state holds, when accepted or refused, and, with a gate, only when the text at
/// the gate's path is the gate's value.
struct Shape {
    HTTP_STATE state;
    bool accepted;
    std::vector<Field> fields;
    // Left empty, the shape has no gate and applies to every reply of its state and outcome.
    std::string_view gatePath = {};
    std::string_view gateValue = {};
};

// The exception type matters: requireWholeReply catches std::exception, so anything thrown outside
// that family would pass by without its path.
void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// The text is read and thrown away. The read itself is the check, which relies on the accessor to
// throw on a value that it cannot give; integer, int64 and flag work the same way.
void text(const JsonReader& value) {
    value.text();
}

void integer(const JsonReader& value) {
    value.integer();
}

void int64(const JsonReader& value) {
    value.int64();
}

// Zero passes: 0 and 250 are accepted, -1 is refused.
void count(const JsonReader& value) {
    if (value.integer() < 0) fail("a count is negative");
}

void flag(const JsonReader& value) {
    value.flag();
}

// The number travels as encoded text, so it is decoded first and its sign judged afterwards; zero
// passes here too.
void coded(const JsonReader& value) {
    if (Encrypt_DecryptData::getDecryptValue(value.text()) < 0) fail("a coded count is negative");
}

void date(const JsonReader& value) {
    if (!DateTime::parse(value.text())) fail("a date and time does not parse");
}

// The field's name is a template argument because Check is a plain function pointer with no room
// for a second parameter. Each name makes a function of its own that fits the table.
template <const char* kField>
void recordValue(const JsonReader& value) {
    // The range is looked up under the local name, which can differ from the key in the reply:
    // "playerimagevalue" is checked as "playerImageValue".
    if (!makesSense(kField, value.integer())) fail(fmt::format("\"{}\" is out of its range", kField));
}

// Named arrays, since a string literal cannot be a template argument itself. At namespace scope
// they have a fixed address, which can.
constexpr char kUserId[] = "user_Id";
constexpr char kAvatar[] = "playerImageValue";
constexpr char kCountry[] = "playerSelectedCountry";
constexpr char kCity[] = "playerSelectedCity";

// Settles only that the value reads as a list, which may be empty. Members are looked at by
// separate paths with "*", or not at all, as with "Data/users".
void list(const JsonReader& value) {
    value.items();
}

/// Matched to the local catalogue by position, bat by bat and level by level.
void batSystem(const JsonReader& value) {
    const std::vector<Bat>& bats = BatNGlovesUpgradeManager::instance().batsData;
    const std::vector<JsonReader> entries = value.items();
    // Fewer entries than the catalogue are fine: with 10 local bats, 8 entries pass and 11 are
    // refused. Testing the size first also keeps bats[i] in range in the loop. readByPosition
    // holds to the same bound, but would meet the extra entry only after it had written the ones
    // before it.
    if (entries.size() > bats.size()) fail("\"BatSystem\" has more than the catalogue");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The levels follow the same rule within each bat, so one with 5 local levels may be sent
        // up to 5. The message counts bats from 0.
        if (entries[i]["LevelUp"].size() > bats[i].upgradeBatLevels.size())
            fail(fmt::format("\"LevelUp\" of bat {} has more than its levels", i));
    }
}

// The slots are a document inside the document: base64 text around compressed JSON. It is unpacked
// here and each member read with readSlot, so damage at any layer shows before the slots are
// assigned.
void bagSlots(const JsonReader& value) {
    const std::string slots = value.text();
    // An empty text means that there are no slots to read, and decoding is skipped. adoptProfile
    // passes over an empty text in the same way.
    if (slots.empty()) return;
    for (const JsonReader& member : JsonReader::parse(unzipText(decodeBase64(slots))).items())
        readSlot(member);
}

// Packed like the bag slots, but with no exception for an empty text, which goes to the decoder
// like any other.
void fetchedCatalogue(const JsonReader& value) {
    for (const JsonReader& entry : JsonReader::parse(unzipText(decodeBase64(value.text()))).items()) {
        // These keys are all read as whole numbers, so one loop serves them; "isLock" is a flag
        // and is read apart. A catalogue entry that lacks one of them fails the whole reply.
        for (const char* key : {"batId", "initialSixValue", "initialReduceStumpHitsValue",
                                "initialReduceCatchesValue", "currentBatUpgradeLevel", "currentCards"}) {
            entry[key].integer();
        }
        entry["isLock"].flag();
    }
}

// Adjacent string literals are joined at compile time, so PROFILE "coins" becomes
// "Data/Profile/Data/coins". The macros are undefined again below the table.
#define PROFILE "Data/Profile/Data/"
#define CONFIG "Data/Config/Data/"
// Expands to six fields with no comma at the end, so that it can stand between other fields.
// BAG_KIND("C_Bag") begins with "Data/Config/Data/C_BagCoinMin". The six endings are those that
// readBagKind reads and must change together with it.
#define BAG_KIND(prefix)                                                        \
    {CONFIG prefix "CoinMin", integer}, {CONFIG prefix "CoinMax", integer},     \
        {CONFIG prefix "GemsMin", integer}, {CONFIG prefix "GemsMax", integer}, \
        {CONFIG prefix "UnlockTime", integer}, {                                \
        CONFIG prefix "UnlockGems", integer                                     \
    }

// Shared by the four leaderboard states. The table copies it at the first call of shapes(), so
// that call must come after the globals of this file are initialised. Scores under "top" are
// checked for each row, while an empty "top" passes.
const std::vector<Field> kBoard = {{"mine/rank", integer},
                                   {"top", list},
                                   {"top/*/rank", integer},
                                   {"top/*/playerName", text},
                                   {"top/*/value", integer},
                                   {"top/*/userId", integer},
                                   {"top/*/playerimagevalue", integer, true},
                                   {"top/*/fb_id", text, true},
                                   {"mine/playerimagevalue", integer, true},
                                   {"mine/fb_id", text, true}};

// A state may have several shapes, and every one that matches is checked, not just the first. An
// accepted welcome whose profile says "OK" meets the ungated shape and the long one; one that says
// "Error" meets the ungated shape and the one that asks for "Code". The ungated shape stands
// first, so a bad "Result" is reported with its path before a gate reads it.
const std::vector<Shape>& shapes() {
    static const std::vector<Shape> table = {
        {WELCOME_API, true, {{"Data/Profile/Result", text}}},
        {WELCOME_API, true, {{"Data/Profile/Code", integer}}, "Data/Profile/Result", "Error"},
        {WELCOME_API,
         true,
         {{PROFILE "unique_id", text},
          {PROFILE "isDeviceChange", flag},
          {"GlobalVersion", integer},
          {"AccountVersion", count, true},
          {PROFILE "userId", recordValue<kUserId>},
          {PROFILE "xpLevel", coded},
          {PROFILE "coins", coded},
          {PROFILE "diamonds", coded},
          {PROFILE "maxEnergy", coded},
          {PROFILE "playerimagevalue", recordValue<kAvatar>},
          {PROFILE "xp", count},
          {PROFILE "playerTotalMultiplayerMatchesPlayed", coded},
          {PROFILE "playerTotalMultiplayerMatchesWins", coded},
          {PROFILE "playerTotalChallengesClearedWins", coded},
          {PROFILE "challengeTotalRuns", coded},
          {PROFILE "multiplayerTotalRuns", coded},
          {PROFILE "playerSelectedCountry", recordValue<kCountry>},
          {PROFILE "playerSelectedCity", recordValue<kCity>},
          {PROFILE "playerName", text},
          {PROFILE "fb_id", text},
          {PROFILE "coinTime", text},
          {PROFILE "coinClaim", text},
          {PROFILE "NewUserAdCounter", integer, true},
          {PROFILE "CountryCode", text, true},
          {PROFILE "SlotData", bagSlots, true},
          {PROFILE "CoinTimeRewardADS", date, true},
          {PROFILE "CoinCountRewardADS", integer, true},
          {CONFIG "coins", count},
          {CONFIG "diamonds", count},
          {CONFIG "maxEnergy", count},
          {CONFIG "maxEnergyLimit", integer},
          {CONFIG "BatSystem", batSystem},
          {CONFIG "BatSystem/*/batId", integer},
          {CONFIG "BatSystem/*/batName", text},
          {CONFIG "BatSystem/*/batType", text},
          {CONFIG "BatSystem/*/unlockText", text},
          {CONFIG "BatSystem/*/requiredCardToUnlock", integer},
          {CONFIG "BatSystem/*/isLock", flag},
          {CONFIG "BatSystem/*/initialSixValue", integer},
          {CONFIG "BatSystem/*/initialReduceStumpHitsValue", integer},
          {CONFIG "BatSystem/*/initialReduceCatchesValue", integer},
          {CONFIG "BatSystem/*/LevelUp/*/noofRequiredCard", integer},
          {CONFIG "BatSystem/*/LevelUp/*/upgradeSixValue", integer},
          {CONFIG "BatSystem/*/LevelUp/*/upgradeReduceStumpHitsValue", integer},
          {CONFIG "BatSystem/*/LevelUp/*/upgradeReduceCatchesValue", integer},
          {CONFIG "BatSystem/*/LevelUp/*/upgradeCoinValue", integer},
          {CONFIG "abuse_Word/*", text},
          {CONFIG "preAds", flag},
          {CONFIG "postAds", flag},
          {CONFIG "PreAdViewFrequencyCount", integer},
          {CONFIG "PostAdViewFrequencyCount", integer},
          {CONFIG "CountryCodeURL", text, true},
          {CONFIG "CoinVideoAdShowDurtionTimeInMinute", integer},
          {CONFIG "CoinVideoAdShowCountInTime", integer},
          {CONFIG "EnergyVideoDurtionTimeInMinute", integer},
          {CONFIG "EnergyVideoCountInTime", integer},
          {CONFIG "BagVideoDurtionTimeInMinute", integer},
          {CONFIG "BagVideoCountInTime", integer},
          BAG_KIND("C_Bag"),
          BAG_KIND("R_Bag"),
          BAG_KIND("E_Bag"),
          {CONFIG "CardCountInBags/*", integer},
          {CONFIG "percentageCardShows/*/S_Per", integer},
          {CONFIG "percentageCardShows/*/R_Per", integer},
          {CONFIG "percentageCardShows/*/E_Per", integer},
          {CONFIG "LobbyData/*/EntryFee", integer},
          {CONFIG "LobbyData/*/PrizeCoins", integer},
          {CONFIG "LobbyData/*/BagType", integer},
          {CONFIG "LobbyData/*/ReduceEnergy", integer},
          {CONFIG "LobbyData/*/UnlockAtLevel", integer},
          {CONFIG "CostOfEnergyRefill", integer},
          {CONFIG "EnergyFillTime", integer},
          {CONFIG "FreeCoinReward", integer},
          {CONFIG "AdCoinReward", integer},
          {CONFIG "XPData/*/XPRequired", integer},
          {CONFIG "XPData/*/Coins", integer},
          {CONFIG "XPData/*/Diamonds", integer}},
         "Data/Profile/Result",
         "OK"},
        {UPDATE_PROFILE_FBID, false, {{"Code", integer}, {"User Id Found", integer, true}}},
        {UPDATE_PROFILE_FBID, false, {{"User Id Found", integer}}, "Code", "208"},
        {GET_PROFILE_API,
         true,
         {{"AccountVersion", count, true},
          {"Data/xpLevel", coded},
          {"Data/unique_id", text},
          {"Data/completeFTUE", integer},
          {"Data/playerName", text},
          {"Data/fb_id", text},
          {"Data/coins", coded},
          {"Data/diamonds", coded},
          {"Data/maxEnergy", coded},
          {"Data/energy", coded},
          {"Data/xp", count},
          {"Data/playerimagevalue", recordValue<kAvatar>},
          {"Data/userId", recordValue<kUserId>},
          {"Data/playerSelectedCountry", recordValue<kCountry>},
          {"Data/playerSelectedCity", recordValue<kCity>},
          {"Data/playerTotalMultiplayerMatchesPlayed", coded},
          {"Data/playerTotalMultiplayerMatchesWins", coded},
          {"Data/playerTotalChallengesClearedWins", coded},
          {"Data/challengeTotalRuns", coded},
          {"Data/multiplayerTotalRuns", coded},
          {"Data/CoinTimeRewardADS", date},
          {"Data/CoinCountRewardADS", integer},
          {"Data/NewUserAdCounter", integer, true},
          {"Data/CountryCode", text, true},
          {"Data/SlotData", bagSlots},
          {"Data/coinTime", text},
          {"Data/coinClaim", text},
          {"Data/timeEnergy", date}}},
        {FETCH_DATA_API, true, {{"Data/batData/data", fetchedCatalogue}}},
        {GET_TIME, true, {{"Time", int64}}},
        {UPDATE_CHALLENGE_GLOBAL_LEADERBOARD, true, kBoard},
        {UPDATE_CHALLENGE_TODAY_LEADERBOARD, true, kBoard},
        {UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD, true, kBoard},
        {UPDATE_MULTIPLAYER_TODAY_LEADERBOARD, true, kBoard},
        {FETCH_ROOM_DETAILS_FROMID, true, {{"Data/name", text}, {"Data/users", list}}},
        {FETCH_ROOM_DETAILS_FROMUSERID, true, {{"Data/name", text}}},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID, true, {{"Data/closed", flag}}},
        {GET_MATCH_VERDICT,
         true,
         {{"Data/matchId", text},
          {"Data/WhoWinner", integer},
          {"Data/batsFirst", flag},
          {"Data/ballsPerSide", count},
          {"Data/ownBalls/*", text},
          {"Data/opponentBalls/*", text}}},
        {GET_MATCH_VERDICT, false, {{"Code", integer}}},
        {FETCH_ROOM_DETAILS_FROMID, false, {{"Code", integer}}},
        {FETCH_ROOM_DETAILS_FROMUSERID, false, {{"Code", integer}}},
        {FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID, false, {{"Code", integer}}},
        {UPDATE_ROOM_FORJOINCREATE_DETAILS, false, {{"Code", integer}}},
    };
    return table;
}

#undef BAG_KIND
#undef CONFIG
#undef PROFILE

/// Walks the path from `value`, checking every value that it reaches.
void require(const JsonReader& value, std::span<const std::string> steps, const Field& field) {
    if (steps.empty()) return field.check(value);
    // An empty list satisfies whatever follows the "*", as there is no member to fail.
    if (steps.front() == "*") {
        for (const JsonReader& member : value.items()) require(member, steps.subspan(1), field);
        return;
    }
    // A missing optional key ends the walk quietly. A missing required one is looked up again with
    // [], which leaves the failure to JsonReader.
    const auto next = value.find(steps.front());
    if (next || !field.optional) require(next ? *next : value[steps.front()], steps.subspan(1), field);
}

// Decides whether a shape applies. A step that is absent closes the gate instead of failing the
// reply, so a key that must be there also needs a field in a shape that is open.
bool opens(const Shape& shape, const JsonReader& root) {
    if (shape.gatePath.empty()) return true;
    // Held as an optional because find returns one; the loop replaces it at each step, and it is
    // never empty when the next step begins.
    std::optional<JsonReader> value = root;
    for (const std::string& step : split(shape.gatePath, '/')) {
        value = value->find(step);
        if (!value) return false;
    }
    return value->text() == shape.gateValue;
}

}  // namespace

void requireWholeReply(HTTP_STATE state, const JsonReader& root) {
    // A time reply counts as accepted without its "Result" being read. For the other states
    // "Result" must be readable as text, and anything but "OK" selects the shapes of a refusal.
    const bool accepted = state == GET_TIME || root["Result"].text() == "OK";
    for (const Shape& shape : shapes()) {
        // The gate is tested last, so that its path is read only in replies of the right state and
        // outcome. A state with no matching shape passes with no field checked.
        if (shape.state != state || shape.accepted != accepted || !opens(shape, root)) continue;
        for (const Field& field : shape.fields) {
            // Must outlive the walk, since require passes on views into this vector and not
            // copies.
            const std::vector<std::string> steps = split(field.path, '/');
            try {
                require(root, steps, field);
            } catch (const std::exception& error) {
                // Gives messages such as "Data/coins": a coded count is negative. The path keeps
                // its "*", so the message does not tell which member of a list failed.
                fail(fmt::format("\"{}\": {}", field.path, error.what()));
            }
        }
    }
}

}  // namespace tallowby
