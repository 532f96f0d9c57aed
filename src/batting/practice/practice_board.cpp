/*
 * Copies one leaderboard row's values into its nodes; outside the main menu the rank node keeps
 * whatever it showed before.
 */
#include "batting/practice/practice_board.h"

#include "contracts/scenes.h"
#include "engine/app.h"

namespace tallowby {

void PlayOffLeaderBoardPlayerData::AssignData() const {
    if (app().scenes().isActive(scene::kMainMenu)) playerRank.setNumber(rank);
    playerName.setText(name);
    playerRuns.setText("Runs : " + std::to_string(runs));
    playerFlagImage.setPicture(flag);
}

}  // namespace tallowby
