#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/actor.h"
#include "engine/draw/picture.h"
#include "engine/registry.h"

namespace tallowby {

/// The social login, and the player's and the opponent's pictures. Its downloads are its own tasks:
/// they outlive the scene that asked, so wrap a callback in `whileAlive`.
class FacebookLoginScript : public Behaviour, public Singleton<FacebookLoginScript> {
public:
    explicit FacebookLoginScript(Node& node);

    /// What the social network says, whatever the profile's login type.
    static bool isLoggedIn();

    void FBLogin() { CallFBLogin(); }
    /// Does nothing while no one is logged in. The caller wipes the local data afterwards.
    void CallFBLogout();

    /// Downloads the player's picture into the cache file and the profile.
    void getProfilePicture();
    /// Puts the cached picture into the profile.
    void PlayerProfileLoad();
    /// Calls back with the picture, or with an empty one when there is none to be had. No retry.
    void GetFBPicture(std::string fbId, std::function<void(const Picture&)> callback);
    /// Downloads into OpponentProfileSprite, with retries, and raises opponentPictureArrived.
    void AssignOpponentFBPic(std::string fbId);

    Picture OpponentProfileSprite;
    std::string lastResponse;

    /// Before the name and the picture are in. The login buttons follow `SettingsRequests::loginEnded`.
    Event<> loginSucceeded;
    /// The player's picture has been downloaded, and the profile holds it and the social name.
    Event<const Picture&> ownPictureArrived;
    Event<const Picture&> opponentPictureArrived;

private:
    void CallFBInit();
    void OnInitComplete();
    void CallFBLogin();
    void LoginCallback(const std::string& error);
    Task callApiToGetName();
    void displayReceivedName(std::string_view rawReply);

    /// The cache of the player's own picture.
    std::string savePath;
    /// Retries of opponents' pictures since the last one arrived.
    int count = 0;
    JobHandle nameRequest_;
    JobHandle ownDownload_;
};

}  // namespace tallowby
