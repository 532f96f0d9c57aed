/*
 * Drives a returning player's game into the forced update prompt and checks that findWayOut brings
 * it back to the main panel without throwing.
 */
#include "stress/random_play/way_out.h"
#include "player/config/json_data_handler.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

using WayOut = GameTest;

TEST_F(WayOut, LeavesTheForcedUpdatePromptByTheTopBar) {
    HeadlessGame& game = reachMainPanel(launch(returningPlayer()));
    ASSERT_TRUE(game.waitUntil([] { return JsonDataHandler::instance().pIsSyncedWithServer(); }));
    // Set once the sync is over and before the press that brings up the prompt.
    game.run([] { JsonDataHandler::instance().GetUpdateData() = {99, 0, 1, "New!", "http://localhost/"}; });
    press(game, "Button_Multiplayer");
    ASSERT_TRUE(game.sees("updateForcePanel"));

    EXPECT_NO_THROW(findWayOut(game));
    EXPECT_EQ(menuStateOf(game), MenuState::Main);
}

}  // namespace
}  // namespace tallowby
