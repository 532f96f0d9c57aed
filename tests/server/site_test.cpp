/*
 * Checks the server's plain web addresses: its time, the pages and services that the packaged
 * settings point to, and a picture for each social id.
 */
#include "platform/codecs.h"
#include "server/fixture.h"

namespace tallowby {
namespace {

using Site = ServerTest;

TEST_F(Site, TellsTheTimeOfItsClockWithoutAKey) {
    clock.setUtcMillis(1'800'000'000'123);
    EXPECT_EQ(exchange(wire::requestText("POST", "/util/GetCountry.php", "null")).body,
              R"({"Time":1800000000123})");
}

TEST_F(Site, AnswersAtEveryAddressOfThePackagedSettings) {
    const Settings settings = options().settings;
    const auto fetch = [&](const std::string& address, const std::string& rest = "") {
        const std::string url = settings.text("addresses." + address) + rest;
        return get(url.substr(url.find('/', url.find("//") + 2)));
    };
    for (const char* page : {"probePage", "privacy", "store"}) EXPECT_EQ(fetch(page).status, 200) << page;
    EXPECT_EQ(Json::parse(fetch("remoteConfig", "/api/v2/json/get/QMV/1.0/2?conf_ver=1").body),
              Json::parse(Assets::packaged().read("JsonData/androidStaticJson.json")));

    const std::string lookup = "json?fields=countryCode&key=";
    EXPECT_EQ(fetch("ipLookup", lookup + settings.text("ipLookup.key")).body, R"({"countryCode":"IN"})");
    EXPECT_EQ(fetch("ipLookup", lookup + "guess").status, 401);

    const std::string me = "me?fields=name&access_token=";
    // Base64 may hold characters that have a meaning in a URL, so the token is percent encoded.
    EXPECT_EQ(fetch("socialGraph", me + percentEncode("local-" + encodeBase64("Zoë & co"))).body,
              R"({"name":"Zoë & co"})");
    // In turn: no token, a prefix without a name, a name that is not base64, and a broken percent
    // escape.
    for (const char* token : {"", "local-", "local-*", "%zz"})
        EXPECT_EQ(fetch("socialGraph", me + token).status, 401) << token;
}

TEST_F(Site, EachSocialIdHasItsOwnPicture) {
    const std::string picture = get("/graph/123/picture?type=large").body;
    EXPECT_TRUE(picture.starts_with("\x89PNG"));
    // Compared inside EXPECT_TRUE, so a failure does not print the picture's bytes.
    EXPECT_TRUE(get("/graph/123/picture?type=large&access_token=x").body == picture);
    EXPECT_FALSE(get("/graph/124/picture?type=large").body == picture);
}

}  // namespace
}  // namespace tallowby
