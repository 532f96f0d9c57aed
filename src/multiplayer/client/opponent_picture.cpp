#include "multiplayer/client/opponent_picture.h"

#include "multiplayer/packets/packets.h"
#include "player/profile/avatars.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {

void fetchOpponentPicture(const PlayerData& opponent, const Owner& owner,
                          const std::function<void(const Picture&)>& show) {
    if (opponent.playerFbId.empty() || opponent.playerImageValue != kSocialAvatar) {
        return show(playerDefaultImage(opponent.playerImageValue));
    }
    FacebookLoginScript& social = FacebookLoginScript::instance();
    if (social.OpponentProfileSprite) return show(social.OpponentProfileSprite);

    const auto HandleAction = [show](const Picture& texture) {
        if (!texture) return;
        FacebookLoginScript::instance().OpponentProfileSprite = texture;
        show(texture);
    };
    social.GetFBPicture(opponent.playerFbId, owner.whileAlive(HandleAction));
}

}  // namespace tallowby
