/*
 * Checks reading, writing and overlaying JSON. JsonReader turns a document into values that
 * convert only when asked and throw std::runtime_error when they do not fit; JsonObject and
 * JsonArray build text in the order added; Settings lays a partial document over the packaged one.
 * Several tests hold bounds on depth, size and cost, so that a large or broken document is refused
 * or stays cheap to read.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/json_object.h"
#include "platform/json_reader.h"
#include "platform/settings.h"

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(JsonReader, ReadsScalarsByWayOfTheirText) {
    // A number and a text with the same content read alike: 7, "7" and 7.0 all give the integer 7,
    // and a flag may be quoted and in capitals.
    const auto reply = JsonReader::parse(R"({"n":7,"t":"7","f":7.0,"half":"0.5","yes":"TRUE","no":false})");
    for (const char* key : {"n", "t", "f"}) EXPECT_EQ(reply[key].integer(), 7) << key;
    EXPECT_EQ(reply["n"].text(), "7");
    EXPECT_EQ(reply["half"].number(), 0.5);
    EXPECT_TRUE(reply["yes"].flag());
    EXPECT_FALSE(reply["no"].flag());
}

TEST(JsonReader, ThrowsOnWhatIsMissingNullOrUnparsable) {
    // No conversion guesses: 3,000,000,000 is too large for integer but fits int64, 0.5 is not cut
    // to 0, and 1 is not taken for true. A null member counts as absent for has.
    const auto reply = JsonReader::parse(R"({"null":null,"big":3000000000,"half":0.5,"one":1,"list":[]})");
    EXPECT_THAT([&] { reply["gone"]; }, ThrowsMessage<std::runtime_error>(HasSubstr("gone")));
    EXPECT_FALSE(reply.has("null"));
    EXPECT_THROW(reply["null"].text(), std::runtime_error);
    EXPECT_THROW(reply["null"].size(), std::runtime_error);
    EXPECT_THROW(reply["big"].integer(), std::runtime_error);
    EXPECT_EQ(reply["big"].int64(), 3'000'000'000);
    EXPECT_THROW(reply["half"].integer(), std::runtime_error);
    EXPECT_THROW(reply["one"].flag(), std::runtime_error);
    EXPECT_THROW(reply["one"]["key"], std::runtime_error);
    EXPECT_THROW(reply["list"].text(), std::runtime_error);
    EXPECT_THROW(reply["list"].at(0), std::runtime_error);
}

TEST(JsonReader, ListsCountByPositionAndOutliveTheirRoot) {
    // The object's keys look like numbers but are not used as positions: "10" comes first because
    // it is written first, where sorting by number would give "ba".
    for (const char* text : {R"({"list":["a","b"]})", R"({"list":{"10":"a","2":"b"}})"}) {
        // The root is a temporary that is gone after this statement, so the list must keep alive
        // what it reads from.
        const JsonReader list = JsonReader::parse(text)["list"];
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list.at(0).text() + list.at(1).text(), "ab");
    }
}

TEST(JsonReader, AWideObjectKeepsItsOrderAndTheLastOfARepeatedKey) {
    std::string wide = "{";
    for (int key = 0; key < 20'000; ++key)
        wide += '"' + std::to_string(key) + "\":" + std::to_string(key) + ',';
    // The loop writes 20,000 keys, two of which are repeated here, and "end" is new, which makes
    // 20,001. A repeated key takes the last value but keeps its first position, so at(5) reads
    // "again".
    const JsonReader document = JsonReader::parse(wide + R"("5":"again","19999":"last","end":1})");
    ASSERT_EQ(document.size(), 20'001);
    EXPECT_EQ(document.at(5).text(), "again");
    EXPECT_EQ(document.at(19'999).text(), "last");
    EXPECT_EQ(document.at(20'000).integer(), 1);
    EXPECT_EQ(document["12345"].integer(), 12'345);
    EXPECT_EQ(JsonReader::parse(R"({"a":1,"b":2,"a":3})").json(), R"({"a":3,"b":2})");
}

/// Steps and not time, so that a cost that grows as the square of the members fails on any machine.
TEST(JsonReader, AWideObjectCostsStepsInProportionToItsMembers) {
    constexpr std::size_t kMostStepsPerMember = 2;
    for (const int members : {1000, 40'000}) {
        std::string wide = "{";
        for (int key = 0; key < members; ++key) wide += '"' + std::to_string(key) + "\":0,";
        // Overwrites the last comma with the closing brace.
        wide.back() = '}';
        JsonCost cost;
        EXPECT_EQ(parseJson(wide, cost).size(), members);
        // For 40,000 members this allows 80,000 comparisons; checking each key against all earlier
        // ones would take about 800 million.
        EXPECT_LE(cost.keysCompared, kMostStepsPerMember * members) << members << " members";
    }
}

TEST(JsonReader, RefusesHostileDocumentsWithoutQuotingThem) {
    // In order: nesting 200,000 deep, a text of 5 MiB, one level beyond the 64 allowed, an empty
    // document, a number too large for a double, and a text that never closes. The last holds the
    // word that the error must not repeat.
    for (const std::string& text :
         {std::string(200'000, '[') + std::string(200'000, ']'), '"' + std::string(5 << 20, 'a') + '"',
          std::string(65, '[') + std::string(65, ']'), std::string(), std::string("1e999"),
          std::string(R"({"key":"secret)")}) {
        EXPECT_THAT([&] { JsonReader::parse(text); },
                    ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))));
    }
    // The text starts with an escaped quote. A depth check that took it for the end of the text
    // would count the 500 brackets after it.
    EXPECT_NO_THROW(JsonReader::parse("\"\\\"" + std::string(500, '[') + '"'))
        << "brackets in a text are no depth";
    EXPECT_NO_THROW(JsonReader::parse(std::string(64, '[') + std::string(64, ']')));
}

TEST(JsonReader, RefusesAnythingButWhiteSpaceAfterTheDocument) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as plain literals these would end at the first zero, and
    // "123" would parse.
    for (const std::string& text : {"123\0"s, R"({"a":1})"s + '\0' + "garbage", "[]\0"s, "{} \0 "s,
                                    R"({"a":1} {"b":2})"s, "1 2"s, "\"a\0b\""s}) {
        // PrintToString makes the zero bytes visible in the message.
        EXPECT_THROW(JsonReader::parse(text), std::runtime_error) << testing::PrintToString(text);
    }
    EXPECT_EQ(JsonReader::parse(" {\"a\":1} \r\n\t")["a"].integer(), 1);
}

TEST(JsonObject, WritesCompactlyInTheOrderAdded) {
    JsonObject object;
    // The byte FF is not valid UTF-8 and is written as U+FFFD. The key z is added again at the
    // end, and its new value takes the old place at the front. An object with no members is
    // written as null.
    object.add("z", 1).add("text", "a\"\n\xFF").add("long", std::int64_t{1} << 40).add("flag", true);
    object.add("float", 0.1f).add("rounded", JsonValue::rounded(2.0 / 3, 2)).add("none", JsonObject());
    object.add("list", JsonArray().add(1).add(JsonObject().add("k", ""))).add("z", 2);
    EXPECT_EQ(object.text(), R"({"z":2,"text":"a\"\n�","long":1099511627776,"flag":true,"float":0.1,)"
                             R"("rounded":0.67,"none":null,"list":[1,{"k":""}]})");
}

TEST(Settings, AnOverlayChangesOnlyWhatItNamesAndAServerTakesEveryAddress) {
    const Settings packaged = Settings::packaged(Assets::packaged());
    // A copy, so that the last check of the overlay can show that the packaged settings did not
    // change with it.
    Settings settings = packaged;
    settings.overlay(R"({"addresses":{"backend":"https://example.org/"},"splash":{"waitTimeInSeconds":2}})");
    EXPECT_EQ(settings.text("addresses.backend"), "https://example.org/");
    EXPECT_EQ(settings.text("addresses.realtime"), "http://127.0.0.1:8000/");
    EXPECT_EQ(settings.number("splash.waitTimeInSeconds"), 2);
    EXPECT_EQ(packaged.number("splash.waitTimeInSeconds"), 1);

    // One address is spread over several settings: the backend gets a URL with the port, the ping
    // host the bare name.
    settings.pointAt("localhost:9");
    EXPECT_EQ(settings.text("addresses.backend"), "http://localhost:9/");
    EXPECT_EQ(settings.text("addresses.pingHost"), "localhost");
    EXPECT_THROW(settings.text("addresses.nowhere"), std::runtime_error);
}

TEST(Settings, ABadOverlayChangesNothing) {
    Settings settings = Settings::packaged(Assets::packaged());
    const std::string version = settings.text("appVersion");
    // Each fault follows a valid appVersion in the same overlay, so applying members one by one
    // would already have changed the version before the fault is met. The faults are an unknown
    // key, wrong types, a null, an address without a port and broken JSON.
    for (const std::string fault : {R"("typo":1)", R"("backend":{"appId":"3"})", R"("backend":{"appId":3.5})",
                                    R"("backend":null)", R"("server":"no port")", "broken"}) {
        EXPECT_THROW(settings.overlay(R"({"appVersion":"9.9.9.9",)" + fault + '}'), std::runtime_error)
            << fault;
        EXPECT_EQ(settings.text("appVersion"), version);
    }
}

}  // namespace
}  // namespace tallowby
