/*
 * Answers GET requests by path. get() splits the target and hands it to route(), which tries the
 * special addresses before the plain pages. A handler refuses by throwing a Refusal, which get()
 * turns into the response, while other exceptions pass through. The remote configuration is loaded
 * once, at construction, and each request for it gets a copy.
 */
#include "server/site/site.h"

#include <nlohmann/json.hpp>

#include "platform/codecs.h"
#include "platform/text.h"
#include "server/api/configuration.h"
#include "server/api/envelope.h"
#include "server/site/pages.h"
#include "server/site/picture.h"

namespace tallowby::server {
namespace {

constexpr std::string_view kRemoteConfigurationPrefix = "/api/v2/json/get/QMV/";
constexpr std::string_view kGraphPrefix = "/graph/";
constexpr std::string_view kPictureSuffix = "/picture";
constexpr std::string_view kTokenPrefix = "local-";

/// A local address says nothing of a country, so everyone is in the game's home country.
constexpr const char* kCountryCode = "IN";

/// Empty when the query has no such parameter, or it does not decode.
std::string parameter(std::string_view query, const std::string& name) try {
    for (const std::string& pair : split(query, '&')) {
        // The "=" is part of the comparison, so that "key" does not match "keyboard=1". The first
        // match wins.
        if (pair.starts_with(name + '=')) return percentDecode(pair.substr(name.size() + 1));
    }
    return {};
} catch (const std::runtime_error&) {
    return {};
}

/// Empty for anything but a test account's token.
std::string accountNameIn(const std::string& token) try {
    // The rest of the token is the account name in Base64. No name is stored here, so the token
    // alone decides who it stands for.
    return token.starts_with(kTokenPrefix) ? decodeBase64(token.substr(kTokenPrefix.size())) : "";
} catch (const std::runtime_error&) {
    return {};
}

Response socialName(std::string_view query) {
    const std::string name = accountNameIn(parameter(query, "access_token"));
    // Covers a missing parameter, a foreign prefix, a failed decoding and an empty name, as all of
    // them arrive here as an empty string.
    if (name.empty()) throw Refusal(Code::WrongKey, "bad access token");
    return jsonResponse({{"name", name}});
}

}  // namespace

Site::Site(const LocalServer::Options& options)
    : remoteConfiguration_(jsonResponse(loadRemoteConfiguration(options.assets))),
      lookupKey_(options.settings.text("ipLookup.key")) {}

Response Site::get(std::string_view target) const {
    const std::size_t mark = target.find('?');
    try {
        // Without a "?" the mark is npos, and substr(0, npos) yields the whole target as the path.
        return route(target.substr(0, mark), mark == target.npos ? "" : target.substr(mark + 1));
    } catch (const Refusal& refusal) {
        return refusal.response();
    }
}

Response Site::route(std::string_view path, std::string_view query) const {
    if (path.starts_with(kRemoteConfigurationPrefix)) return remoteConfiguration_;
    if (path == "/json") return lookUpCountry(query);
    if (path == "/graph/me") return socialName(query);
    // The whole path is the seed, so an account's picture stays the same from one request to the
    // next, and a query has no effect on it.
    if (path.starts_with(kGraphPrefix) && path.ends_with(kPictureSuffix))
        return {200, "image/png", pictureFor(path)};
    if (auto page = pageAt(path)) return {200, "text/html; charset=utf-8", std::move(*page)};
    throw Refusal(Code::Unknown, "there is no such page");
}

Response Site::lookUpCountry(std::string_view query) const {
    if (parameter(query, "key") != lookupKey_) throw Refusal(Code::WrongKey, "wrong lookup key");
    return jsonResponse({{"countryCode", kCountryCode}});
}

}  // namespace tallowby::server
