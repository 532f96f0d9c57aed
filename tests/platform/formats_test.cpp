/*
 * Checks the platform's codecs, its number, date and UTF-8 text handling, and its endpoint parser
 * against fixed values. Malformed input is to be refused whole and not read in part. The codecs
 * and Endpoint::parse refuse by throwing std::runtime_error, the number and date parsers by
 * returning an empty optional, while decodeUtf8 puts U+FFFD in place of what it cannot read.
 */
#include <gmock/gmock.h>

#include "platform/codecs.h"
#include "platform/endpoint.h"
#include "platform/manual_clock.h"
#include "platform/text.h"

namespace tallowby {
namespace {

using namespace std::string_literals;

TEST(Codecs, MatchPublishedVectors) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    EXPECT_EQ(encodeBase64(zipText("3000")), "eNozNjAwAAAB8ADE");
    EXPECT_EQ(crc32Of("123456789"), 0xCBF43926);
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Encoding goes by bytes, so é becomes two escapes. Escapes are written in upper case but read
    // in either case, as the next check shows.
    EXPECT_EQ(percentEncode("a b&é/~\n"), "a%20b%26%C3%A9%2F~%0A");
    EXPECT_EQ(percentDecode("a%20b%c3%A9"), "a bé");

    const std::string zeroKey(32, '\0');
    const std::string cipher = encryptAes(std::string(16, '\0'), zeroKey);
    EXPECT_EQ(hexText(cipher.substr(0, 16)), "dc95c078a2408989ad48a21492842087");
    EXPECT_EQ(cipher.size(), 32) << "a whole block is padded with another";
    EXPECT_EQ(decryptAes(cipher, zeroKey), std::string(16, '\0'));
}

TEST(Codecs, RefuseDamagedInput) {
    // Padding must be complete and come last, and neither spaces nor the URL alphabet with - and _
    // is accepted.
    for (const char* text : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9 ", "Zm-_"}) {
        EXPECT_THROW(decodeBase64(text), std::runtime_error) << text;
    }
    const std::string stream = zipText("some text");
    for (const std::string& bad : {""s, "plain"s, stream.substr(0, stream.size() - 1)}) {
        EXPECT_THROW(unzipText(bad), std::runtime_error);
    }
    // "%-1" would pass a number parser that takes a sign, so both places must hold hex digits.
    for (const char* text : {"%", "%4", "%4g", "%-1"})
        EXPECT_THROW(percentDecode(text), std::runtime_error) << text;

    const std::string key(32, 'k');
    // This text has 17 bytes, one more than a block.
    EXPECT_THROW(decryptAes("not whole blocks!", key), std::runtime_error);
    EXPECT_THROW(decryptAes(encryptAes("text", key), std::string(32, 'x')), std::runtime_error);
    EXPECT_THROW(encryptAes("text", "short"), std::runtime_error);
}

TEST(Codecs, InflatingStopsAtItsBound) {
    const std::string largest(kMaxUnzippedBytes, 'a');
    // Compared inside EXPECT_TRUE so that a failure does not print both texts in full. The bound
    // itself is allowed, and one byte more throws.
    EXPECT_TRUE(unzipText(zipText(largest)) == largest);
    EXPECT_THROW(unzipText(zipText(largest + 'a')), std::runtime_error);
}

TEST(Text, Utf8) {
    EXPECT_EQ(decodeUtf8("aé€🏏"), U"aé€🏏");
    EXPECT_EQ(encodeUtf8(U"aé€🏏"), "aé€🏏");
    // In order: a lone continuation byte, a cut sequence, an overlong form, a surrogate, a value
    // above U+10FFFF and a byte UTF-8 never uses.
    for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << hexText(bad);
    }
    // Only the broken lead byte is replaced; the z after it is not swallowed.
    EXPECT_EQ(decodeUtf8("\xE2z"), U"\uFFFDz");
    EXPECT_EQ(lowerCase("ÉCLAIR Ωx"), "éclair ωx");
    EXPECT_EQ(trim("\u00A0\t à b à\u3000\n"), "à b à");
    EXPECT_EQ(trim("  "), "");
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(parseInt(" +42 "), 42);
    EXPECT_EQ(parseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseInt64("2147483648"), 2147483648);
    // The last text is one above INT32_MAX: overflow gives no value and does not wrap.
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x10", "12a", "2147483648"}) {
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(parseNumber("-1.5e2"), -150);
    for (const char* text : {"nan", "inf", "1e999", "1,5"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(DateTime, TextIsDayFirstAndOnlyRealDatesParse) {
    ManualClock clock;
    // The offset is five and a half hours. The 61.9 seconds count as 61 whole ones, so the
    // fraction is cut and not rounded.
    clock.setZoneOffsetMillis(19'800'000);
    clock.advance(61.9);
    EXPECT_EQ(clock.localNow().text(), "02-06-2025 14:31:01");
    EXPECT_EQ(DateTime::parse("29-02-2024 23:59:59")->plusSeconds(1).text(), "01-03-2024 00:00:00");
    EXPECT_EQ(DateTime{-1}.text(), "31-12-1969 23:59:59");
    // A sum beyond the calendar stops at its last second instead of overflowing.
    EXPECT_EQ(DateTime{}.plusMinutes(1e300).text(), "31-12-9999 23:59:59");
    for (const char* text : {"", "29-02-2025 00:00:00", "01-13-2025 00:00:00", "01-01-2025 24:00:00",
                             "1-1-2025 00:00:00", "2025-01-01 00:00:00"}) {
        EXPECT_EQ(DateTime::parse(text), std::nullopt) << text;
    }
}

TEST(Endpoint, IsAHostAndAPortAndNothingMore) {
    // The host is held without brackets and text puts them back; without them, "::1:80" below does
    // not show where the port begins.
    EXPECT_EQ(Endpoint::parse("[::1]:80").host, "::1");
    EXPECT_EQ(Endpoint::parse("[::1]:80").text(), "[::1]:80");
    for (const char* text :
         {"host", ":80", "host:", "host:65536", "http://host:80", "me@host:80", "::1:80"}) {
        EXPECT_THROW(Endpoint::parse(text), std::runtime_error) << text;
    }
    EXPECT_TRUE(isLoopbackHost(hostOfUrl("ws://127.0.0.9:8000/")));
    // The whole host counts, not how it begins.
    EXPECT_FALSE(isLoopbackHost(hostOfUrl("http://127.0.0.1.example.org/")));
}

}  // namespace
}  // namespace tallowby
