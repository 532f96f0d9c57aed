#include <fmt/core.h>

#include "multiplayer/client/own_packets.h"
#include "multiplayer/match/multi_player_gameplay_controller.h"
#include "names/name_rule.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

/// Matches that never began on both sides: the side that did reach the match gets no win from a fee
/// that came back to the other, and both fees come back, once.
class VoidMatch : public MatchTest {
protected:
    static std::size_t profileBytesOf(HeadlessGame& game) {
        return game.run([] { return ownProfilePacket().wireText().size(); });
    }

    /// Neither side has won, and each has what it had before the search.
    void expectBothFeesBack() {
        for (HeadlessGame* game : {&ann, &ben}) {
            EXPECT_EQ(careerOf(*game).matchesWon, 0) << (game == &ann ? "Ann" : "Ben");
            // The waits are long enough for the energy to come back either way.
            EXPECT_EQ(gainsOf(*game).coins, 0) << (game == &ann ? "Ann" : "Ben");
            EXPECT_EQ(gainsOf(*game).bags, 0);
        }
        for (HeadlessGame* game : {&ann, &ben}) {
            killAndReturn(*game);
            EXPECT_EQ(gainsOf(*game).coins, 0) << "a second start paid again";
        }
    }

    /// Long enough for the search to run out, and for every wait of a match to end.
    static constexpr double kRunOutSeconds = 90;
};

TEST_F(VoidMatch, AProfileThatTheRelayRefusesVoidsTheMatchOnBothSides) {
    ben.run([] { PlayerProfileManager::instance().setPlayerName(std::string(kMaxPlayerNameLength, 'W')); });
    const std::size_t annBytes = profileBytesOf(ann);
    const std::size_t benBytes = profileBytesOf(ben);
    ASSERT_LT(annBytes + 8, benBytes);
    // Room for every frame of Ann's search, and none for Ben's profile.
    restartServerWith(fmt::format(R"({{"serverLimits": {{"maxFrameBytes": {}}}}})", benBytes - 4));

    startSearch(ann);
    startSearch(ben);
    ann.wait(kRunOutSeconds);
    for (HeadlessGame* game : {&ann, &ben}) {
        if (game->isRunning() && game->run([] { return MultiPlayerGameplayController::find() != nullptr; }) &&
            game->sees("Button_MainMenu")) {
            goHome(*game);
        }
    }
    expectBothFeesBack();
}

TEST_F(VoidMatch, AnOpponentKilledOnTheWayInLeavesNoWinAndNoFeeTaken) {
    startSearch(ann);
    startSearch(ben);
    ann.waitFor("totalEnteryFeeobj");
    ben.waitFor("totalEnteryFeeobj");
    ben.kill();
    ann.waitFor("ToastMessagePopup", kRunOutSeconds);
    ann.wait(kRunOutSeconds);
    ben.start();
    settle(ben);
    if (ann.run([] { return MultiPlayerGameplayController::find() != nullptr; }) &&
        ann.sees("Button_MainMenu")) {
        goHome(ann);
    }
    expectBothFeesBack();
}

}  // namespace
}  // namespace tallowby
