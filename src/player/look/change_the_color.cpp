/*
 * Dresses the batsman by setting animator parameters, which the figure answers by changing his
 * look, and tints the ring by whose turn it is.
 */
#include "player/look/change_the_color.h"

namespace tallowby {
namespace {

constexpr int kLastTeamNumber = 50;
constexpr double kFreezeDelay = 1;

}  // namespace

ChangeTheColor::ChangeTheColor(Node& node, BatsmanFigure& figure)
    : Behaviour(node), playerAnimator_(figure.animator()), fullRun_(figure.fullRun()) {}

void ChangeTheColor::ChangeDress(bool isCountrySelect, int teamNo, bool isMyturn) {
    // A number above 50 means no team: 51 puts on the white kit and leaves both team parameters as
    // they were.
    if (teamNo <= kLastTeamNumber) {
        playerAnimator_.setInteger(batsman::kSelectTeam, isCountrySelect ? teamNo : batsman::kNoCountry);
        playerAnimator_.setInteger(batsman::kSelectStateTeam, isCountrySelect ? batsman::kNoCity : teamNo);
    } else {
        playerAnimator_.setBool(batsman::kWhiteKit, true);
    }
    ChangeMyColor(isMyturn);
    after(kFreezeDelay, [this] { StopPlayerAnimation(); });
}

void ChangeTheColor::ChangeMyColor(bool mycolor) {
    fullRun_.setTint(mycolor ? myColor : opponentColor);
    fullRun_.show();
    // On the opponent's turn this covers the kit chosen above, white included.
    playerAnimator_.setBool(batsman::kRedKit, !mycolor);
}

void ChangeTheColor::StopPlayerAnimation() {
    playerAnimator_.startPlayback();
}

}  // namespace tallowby
