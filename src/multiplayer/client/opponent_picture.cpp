/*
 * Finds the picture to show for the peer: an avatar, the social picture kept from an earlier
 * download, or a new download.
 */
#include "multiplayer/client/opponent_picture.h"

#include "player/profile/avatars.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {

void findOpponentPicture(const PlayerData& opponent, std::function<void(const Picture&)> found,
                         PictureRetry retry) {
    // The social picture needs both the id and the avatar value that selects it.
    if (opponent.playerFbId.empty() || opponent.playerImageValue != kSocialAvatar) {
        return found(playerDefaultImage(opponent.playerImageValue));
    }
    FacebookLoginScript& social = FacebookLoginScript::instance();
    if (social.OpponentProfileSprite) return found(social.OpponentProfileSprite);
    social.GetFBPicture(opponent.playerFbId,
                        [&social, found, retry, id = opponent.playerFbId](const Picture& texture) {
                            if (!texture && retry == PictureRetry::InBackground)
                                social.AssignOpponentFBPic(id);
                            if (!texture) return;
                            social.OpponentProfileSprite = texture;
                            found(texture);
                        });
}

}  // namespace tallowby
