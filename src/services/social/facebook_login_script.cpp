#include "services/social/facebook_login_script.h"

#include "services/outside_services.h"
#include "services/social/social_pictures.h"

namespace tallowby {

FacebookLoginScript::FacebookLoginScript(Node& node) : Behaviour(node) {}

bool FacebookLoginScript::isLoggedIn() {
    return false;
}

void FacebookLoginScript::FBLogin() {
    loginAnswered.raise(false);
}

void FacebookLoginScript::CallFBLogout() {}
void FacebookLoginScript::getProfilePicture() {}
void FacebookLoginScript::PlayerProfileLoad() {}
void FacebookLoginScript::AssignOpponentFBPic(std::string) {}

void FacebookLoginScript::GetFBPicture(std::string fbId, std::function<void(const Picture&)> callback) {
    start(downloadPicture(pictureAddress(fbId), std::move(callback)));
}

}  // namespace tallowby
