/*
 * Presents the two players on the scoreboard and opens their cards on a tap. The opponent's data
 * is copied from the relay client at construction, with default values if there is none, and the
 * panels are filled from that copy. His picture travels separately: a default stands in until
 * HandleAction receives the real one and passes it to each place that shows it.
 */
#include "multiplayer/match/match_players.h"

#include "frame/audio_manager.h"
#include "multiplayer/client/opponent_picture.h"
#include "player/wallet/economy_manager.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {

MatchPlayers::MatchPlayers(Match& match)
    : view_(match.view), opponentData_(relayClient().oppenentPlayerData.value_or(PlayerData())) {
    listen(view_.hud.player.clicked, [this] { Button_OpenPlayerCardPanel(); });
    listen(view_.hud.opponent.clicked, [this] { Button_OpenOpponentCardPanel(); });
    listen(view_.playerCardPanel.closeButton().clicked, [this] { Button_ClosePlayerCardPanel(); });
    listen(view_.opponentCardPanel.closeButton().clicked, [this] { Button_CloseOpponentCardPanel(); });
    // An open card must not stay over whatever follows the match, so both close however it ends.
    listen(match.ended, [this] {
        Button_ClosePlayerCardPanel();
        Button_CloseOpponentCardPanel();
    });
}

void MatchPlayers::show() {
    view_.hud.player.plate.show(PlayerSummary::local());
    view_.hud.opponent.plate.show(opponent());
    // The picture can come by two routes, this event or the answer to the search below, and both
    // lead to HandleAction. If both deliver, the later one stands.
    listen(FacebookLoginScript::instance().opponentPictureArrived,
           [this](const Picture& texture) { HandleAction(texture); });
    // The answer may come after this object is gone, and the callback uses this, hence the
    // whileAlive wrapper.
    findOpponentPicture(opponentData_, whileAlive([this](const Picture& texture) { HandleAction(texture); }));
}

void MatchPlayers::HandleAction(const Picture& texture) {
    // Kept as well as shown, since opponent() and a card opened later take the picture from here.
    tempOpponentImage_ = texture;
    view_.hud.opponent.plate.image.setPicture(texture);
    view_.result.opponent.plate.image.setPicture(texture);
    view_.opponentCardPanel.HandleAction(texture);
}

PlayerSummary MatchPlayers::opponent() const {
    return {opponentData_.playerName, opponentData_.playerXPLevel, opponentData_.playerXPBarStatus,
            tempOpponentImage_};
}

// The gain is added to the copy's current standing, so this must run once for each result: a
// second call would add it again.
void MatchPlayers::previewOpponentXp(int gain) {
    const XpStanding standing = previewXp({opponentData_.playerXPLevel, opponentData_.playerXP}, gain,
                                          EconomyManager::instance().XPDATA());
    opponentData_.playerXPLevel = standing.level;
    opponentData_.playerXP = standing.xp;
    opponentData_.playerXPBarStatus = standing.barShare;
    // Written back because the next MatchPlayers starts from the client's value, not from this
    // copy.
    relayClient().oppenentPlayerData = opponentData_;
}

void MatchPlayers::Button_OpenPlayerCardPanel() {
    playClick();
    view_.playerCardPanel.show();
}

void MatchPlayers::Button_OpenOpponentCardPanel() {
    playClick();
    // The played and won counts come from the opponent's ready packet, the rest from the copied
    // data. Without a packet those two show the defaults of ReadyForGame.
    const ReadyForGame ready = relayClient().opponentMatchData.value_or(ReadyForGame());
    view_.opponentCardPanel.setCard(
        {.image = tempOpponentImage_,
         .name = opponentData_.playerName,
         .level = opponentData_.playerXPLevel,
         .xpBar = opponentData_.playerXPBarStatus,
         .career = {.matchesPlayed = ready.playerTotalMultiplayerMatchPlayedValue,
                    .matchesWon = ready.playerTotalMultiplayerMatchWinValue,
                    .challengesCleared = opponentData_.playerTotalChallengeClearedWinValue},
         .country = opponentData_.playerCountry,
         .city = opponentData_.playerCity});
    view_.opponentCardPanel.show();
}

// Closes one card at most for each call. With both open, the first call closes the player's, the
// second the opponent's, and the third returns false so that the caller can act otherwise.
bool MatchPlayers::closeOneCard() {
    if (view_.playerCardPanel.isActive()) {
        Button_ClosePlayerCardPanel();
    } else if (view_.opponentCardPanel.isActive()) {
        Button_CloseOpponentCardPanel();
    } else {
        return false;
    }
    return true;
}

}  // namespace tallowby
