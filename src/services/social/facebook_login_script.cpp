/*
 * Runs the social login and copies its results into the player's profile. Once the network is
 * initialised, a profile with the social login type logs in again if it has no token. A successful
 * login leads to a name request, then to the profile fields, a server update and the picture
 * download. The player's picture is also kept in a cache file, from which PlayerProfileLoad
 * restores it without the network. The name request and the player's own download are held in
 * handles, so that logging out can cancel them.
 */
#include "services/social/facebook_login_script.h"

#include "contracts/pref_keys.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "frame/settings/settings_requests.h"
#include "platform/json_reader.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/player_profile_manager.h"
#include "services/outside_services.h"
#include "services/social/social_pictures.h"

namespace tallowby {
namespace {

constexpr std::string_view kCacheFile = "Images";
constexpr int kMostRetries = 10;

SocialNetwork& network() {
    return OutsideServices::instance().social();
}

PlayerProfileManager& profile() {
    return PlayerProfileManager::instance();
}

/// Empty when the reply holds none.
std::string nameIn(std::string_view rawReply) try {
    // A reply that cannot be parsed or read ends as an empty name, so displayReceivedName still
    // fills in the rest of the profile.
    return JsonReader::parse(rawReply)["name"].text();
} catch (const std::runtime_error&) {
    logDebug("The social network told no name");
    return {};
}

}  // namespace

FacebookLoginScript::FacebookLoginScript(Node& node)
    : Behaviour(node), savePath(platform().dataFolder().pathOf(kCacheFile)) {
    SettingsRequests& requests = settingsRequests();
    listen(requests.FBLogin, [this] { FBLogin(); });
    listen(requests.CallFBLogout, [this] { CallFBLogout(); });
    listen(requests.askLoggedIn, [](bool& loggedIn) { loggedIn = isLoggedIn(); });
    listen(profile().getProfilePicture, [this] { getProfilePicture(); });
    listen(profile().PlayerProfileLoad, [this] { PlayerProfileLoad(); });
    CallFBInit();
}

void FacebookLoginScript::CallFBInit() {
    network().initialise(whileAlive([this] { OnInitComplete(); }));
}

bool FacebookLoginScript::isLoggedIn() {
    return network().accessToken().has_value();
}

void FacebookLoginScript::OnInitComplete() {
    // Any other login type stops here, even if the network still holds a token.
    if (profile().LoginType() != kSocialLogin) return;
    if (!isLoggedIn()) return CallFBLogin();
    if (prefs().getInt(pref::kFirstLogin) == 1) getProfilePicture();
}

void FacebookLoginScript::CallFBLogin() {
    network().logIn({"public_profile", "email"},
                    whileAlive([this](const std::string& error) { LoginCallback(error); }));
}

void FacebookLoginScript::LoginCallback(const std::string& error) {
    // No error is not yet a login: a player who cancels comes back without one too, so the token
    // decides between the two.
    if (!error.empty()) {
        lastResponse = "Error Response:\n" + error;
    } else if (isLoggedIn()) {
        lastResponse = "Login was successful!";
        loginSucceeded.raise();
        nameRequest_.replace(start(callApiToGetName()));
    } else {
        lastResponse = "Login cancelled by Player";
    }
    // Raised after an error and a cancel as well, so that whoever waits for the login is released.
    // On success the name may still be on its way.
    settingsRequests().loginEnded.raise();
    logDebug("{}", lastResponse);
}

Task FacebookLoginScript::callApiToGetName() {
    auto request = network().get("me?fields=name");
    // The reply is only a reference, so the request it comes from stays in a local until the body
    // has been read.
    const WebReply& reply = co_await request;
    displayReceivedName(reply.body);
}

void FacebookLoginScript::displayReceivedName(std::string_view rawReply) {
    const auto token = network().accessToken();
    // The player may have logged out while the name was on its way; without a token the profile is
    // left untouched.
    if (!token) return;
    profile().setLoginType(kSocialLogin);
    profile().setPlayerName(nameIn(rawReply));
    profile().setPlayerImageValue(kSocialAvatar);
    profile().setPlayerFb_Id(token->userId);
    // Comes after the setters, so the new name and id are in the profile when the update is added.
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FBID);
    getProfilePicture();
}

void FacebookLoginScript::CallFBLogout() {
    if (!isLoggedIn()) return;
    network().logOut();
    // A late answer would write the old account into the wiped record.
    nameRequest_.cancel();
    ownDownload_.cancel();
    logDebug("********** SetStatusFORClaim CallFBLogout FacebookLoginScript");
    TimerRewardsEngine::instance().SetStatus();
    TimerRewardsEngine::instance().ServerValueGetReCallInit();
}

void FacebookLoginScript::getProfilePicture() {
    const auto token = network().accessToken();
    if (!token) return;
    profile().setPlayerFb_Id(token->userId);
    logDebug("Social id: {}", token->userId);
    ownDownload_.replace(start(downloadPicture(ownPictureAddress(*token), [this](const Picture& picture) {
        // A failed download leaves the cache file and the profile's picture as they were.
        if (!picture) return;
        // The bytes are stored as they came, since PlayerProfileLoad decodes the file just as a
        // download is decoded.
        saveImage(savePath, picture.source().encoded);
        profile().setFBPlayerImage(picture);
        ownPictureArrived.raise(picture);
    })));
}

void FacebookLoginScript::PlayerProfileLoad() {
    profile().setFBPlayerImage(Picture::decode(loadImage(savePath)));
}

void FacebookLoginScript::GetFBPicture(std::string fbId, std::function<void(const Picture&)> callback) {
    start(downloadPicture(pictureAddress(fbId), std::move(callback)));
}

void FacebookLoginScript::AssignOpponentFBPic(std::string fbId) {
    GetFBPicture(fbId, [this, fbId](const Picture& picture) {
        if (picture) {
            count = 0;
            OpponentProfileSprite = picture;
            opponentPictureArrived.raise(picture);
        } else if (count < kMostRetries) {
            ++count;
            AssignOpponentFBPic(fbId);
            logDebug("Download failed");
        }
    });
}

}  // namespace tallowby
