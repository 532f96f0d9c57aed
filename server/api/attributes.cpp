/*
 * Keeps one table of profile attributes and uses it both ways: to write the defaults of a new
 * profile, and to check what a request wants to set. A row's kind decides how its default is
 * encoded and which reader of Fields tests an incoming value, so the two sides stay in step. A key
 * outside the table is refused unless it belongs to the request itself, and one bad value refuses
 * the whole request.
 */
#include "server/api/attributes.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "names/name_rule.h"
#include "platform/codecs.h"
#include "platform/text.h"
#include "server/api/fields.h"

namespace tallowby::server {
namespace {

enum class Kind { Flag, Integer, Coded, Text, LongText, Name };

// Flag, Integer and Coded rows take their default from number, the other kinds from text;
// defaultOf ignores the member that does not apply.
struct Attribute {
    std::string_view key;
    Kind kind;
    int number = 0;
    std::string_view text = "";
};

constexpr std::string_view kLongAgo = "01-01-2000 00:00:00";

constexpr auto kAttributes = std::to_array<Attribute>({
    {"isDeviceChange", Kind::Flag},
    {"WhoWinner", Kind::Integer},
    {"WhoWinnerMatch", Kind::Text},
    {"unique_id", Kind::Text},
    {"fb_id", Kind::Text},
    {"playerName", Kind::Name, 0, kDefaultPlayerName},
    {"playerimagevalue", Kind::Integer},
    {"playerSelectedCountry", Kind::Integer, -1},
    {"playerSelectedCity", Kind::Integer, -1},
    {"playerTotalChallengesClearedWins", Kind::Coded},
    {"playerTotalMultiplayerMatchesWins", Kind::Coded},
    {"playerTotalMultiplayerMatchesPlayed", Kind::Coded},
    {"challengeTotalRuns", Kind::Coded},
    {"multiplayerTotalRuns", Kind::Coded},
    {"xp", Kind::Integer},
    {"xpLevel", Kind::Coded, 1},
    {"coins", Kind::Coded, 3000},
    {"diamonds", Kind::Coded, 50},
    {"maxEnergy", Kind::Coded, 10},
    {"energy", Kind::Coded, 10},
    {"timeEnergy", Kind::Text, 0, kLongAgo},
    {"CoinTimeRewardADS", Kind::Text, 0, kLongAgo},
    {"CoinCountRewardADS", Kind::Integer},
    {"SlotData", Kind::LongText},
    {"completeFTUE", Kind::Text, 0, "0"},
    {"hitAreaSetting", Kind::Text},
    {"NewUserAdCounter", Kind::Integer},
    {"CountryCode", Kind::Text},
    {"coinTime", Kind::Text},
    {"coinClaim", Kind::Text, 0, "false"},
});

/// An update carries these beside the attributes that it sets.
constexpr auto kRequestKeys =
    std::to_array<std::string_view>({"appId", "secretKey", "deviceId", "accountVersion", "mode", "userId"});

// Undoes the steps of defaultOf for a Coded row in reverse: base64, then zip, then the digits. A
// decoding failure becomes false, so the sender gets a refusal that names the key and not a 500.
bool isCodedNumber(const std::string& text) {
    constexpr std::size_t kMaxDigits = 32;
    try {
        return parseInt(unzipText(decodeBase64(text), kMaxDigits)).has_value();
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A Coded default is a JSON string, not a number: the 3000 of coins becomes the text "3000", is
// zipped and then written as base64.
Json defaultOf(const Attribute& attribute) {
    switch (attribute.kind) {
        case Kind::Flag: return attribute.number != 0;
        case Kind::Integer: return attribute.number;
        case Kind::Coded: return encodeBase64(zipText(std::to_string(attribute.number)));
        default: return attribute.text;
    }
}

Json checkedValue(const Fields& fields, const std::string& key) {
    const auto attribute = std::ranges::find(kAttributes, key, &Attribute::key);
    if (attribute == kAttributes.end()) Fields::refuse(key);
    // Only a test: a Coded value that passes falls to the default case below and is kept as it was
    // sent, still encoded.
    if (attribute->kind == Kind::Coded && !isCodedNumber(fields.text(key))) Fields::refuse(key);
    switch (attribute->kind) {
        case Kind::Flag: return fields.flag(key);
        case Kind::Integer: return fields.integer(key);
        case Kind::LongText: return fields.text(key, Fields::kLongText);
        case Kind::Name: return fields.playerName(key);
        default: return fields.text(key);
    }
}

}  // namespace

// Has a value for each row, so a caller can lay a request's attributes over it without leaving
// gaps.
Json defaultAttributes() {
    Json attributes = Json::object();
    for (const Attribute& attribute : kAttributes)
        attributes[std::string(attribute.key)] = defaultOf(attribute);
    return attributes;
}

Json attributesIn(const Fields& fields) {
    Json attributes = Json::object();
    for (const auto& field : fields.object().items()) {
        // Skipped before checkedValue, which would refuse these keys because the table lacks them.
        if (std::ranges::count(kRequestKeys, field.key()) > 0) continue;
        attributes[field.key()] = checkedValue(fields, field.key());
    }
    return attributes;
}

}  // namespace tallowby::server
