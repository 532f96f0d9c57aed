#pragma once

#include "app/stand_ins/sign_in_view.h"
#include "platform/outside/social_network.h"

namespace tallowby {

/// Stands in for the social network. An account is only a name, from which its id and its token
/// follow; the local server answers for it.
class TestAccounts final : public Behaviour, public SocialNetwork {
public:
    explicit TestAccounts(Node& node);

    void initialise(std::function<void()> done) override { afterReal(0, std::move(done)); }
    std::optional<AccessToken> accessToken() const override;
    void logIn(const std::vector<std::string>& readPermissions, LoginHandler done) override;
    void logOut() override;
    Pending<WebReply> get(std::string_view query) override;

private:
    void signIn();
    void finish(const std::string& error = {});

    SignInView view_;
    LoginHandler done_;
    /// Empty while no one is signed in.
    std::string accountName_;
};

}  // namespace tallowby
