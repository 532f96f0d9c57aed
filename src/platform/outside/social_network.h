#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http_client.h"

namespace tallowby {

struct AccessToken {
    std::string userId;
    /// Never to be logged.
    std::string secret;
};

/// The social login. It keeps its session by itself, across runs and local wipes.
class SocialNetwork {
public:
    /// Empty after a login and after a cancel; accessToken() tells the two apart.
    using LoginHandler = std::function<void(const std::string& error)>;

    virtual ~SocialNetwork() = default;

    /// `done` is called on a later frame.
    virtual void initialise(std::function<void()> done) = 0;
    /// Nothing while no one is logged in.
    virtual std::optional<AccessToken> accessToken() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions, LoginHandler done) = 0;
    virtual void logOut() = 0;
    /// A GET of the network's API in the player's name, such as "me?fields=name".
    virtual Pending<WebReply> get(std::string_view query) = 0;
};

}  // namespace tallowby
