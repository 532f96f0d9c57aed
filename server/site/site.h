#pragma once

#include <string>
#include <string_view>

#include "server/http.h"
#include "server/local_server.h"

namespace tallowby::server {

/// Everything that is fetched with a GET: the remote configuration, the country lookup, the pages
/// that the game links to, and the stand-in for the social network.
class Site {
public:
    explicit Site(const LocalServer::Options& options);

    Response get(std::string_view target) const;

private:
    Response route(std::string_view path, std::string_view query) const;
    Response lookUpCountry(std::string_view query) const;

    Response remoteConfiguration_;
    std::string lookupKey_;
};

}  // namespace tallowby::server
