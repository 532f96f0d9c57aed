/*
 * Starts a game whose first scene loads the save and then creates the player's managers, with a
 * log that takes the place of the request sender.
 */
#include "player/player_fixture.h"

#include "frame/persistent_objects.h"
#include "player/displays/coin_adder.h"
#include "player/profile/ip_tracker.h"

namespace tallowby {
namespace {

// Writes into the fixture's vector, so the notes outlast a killed game. The callback is dropped,
// so no request made through here is ever answered.
class RequestLog : public Behaviour, public RequestEntry {
public:
    RequestLog(Node& node, std::vector<HTTP_STATE>& requests) : Behaviour(node), requests_(requests) {}

    void addHttpRequest(HTTP_STATE state, std::shared_ptr<HttpRequestCallback>) override {
        requests_.push_back(state);
    }

private:
    std::vector<HTTP_STATE>& requests_;
};

}  // namespace

HeadlessGame& PlayerTest::launchBare(GameSetup setup) {
    // The caller's firstScene is copied into the lambda before being overwritten; the new scene
    // can therefore still call it, last of all, when the managers exist.
    setup.firstScene = [this, addToScene = setup.firstScene](Node& root) {
        SaveLoad::Load();
        root.attach<RequestLog>(requests);
        ensurePersistent<TimerRewardsEngine>();
        ensurePersistent<EconomyManager>();
        ensurePersistent<PlayerProfileManager>();
        ensurePersistent<CIPTracker>();
        ensureForProcess<CoinAdder>();
        ensureForProcess<LevelUpCoinAdder>();
        if (addToScene) addToScene(root);
    };
    HeadlessGame& game = launch(setup);
    game.frame();
    return game;
}

void PlayerTest::comeBackAfter(HeadlessGame& game, double seconds) {
    game.kill();
    // The clock moves while the game is dead, so the time counts as absence and not as play.
    simulation.clock().advance(seconds);
    game.start();
    game.frame();
}

}  // namespace tallowby
