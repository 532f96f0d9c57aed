/*
 * Checks bodies in a running game: forces, trigger events, collisions and pairs told to ignore
 * each other. Each test places its bodies inside game.run(), lets the simulation run, then reads
 * positions back through the nodes' names.
 */
#include "engine/physics.h"

#include "support/game_test.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using Kind = BodyShape::Kind;

class Physics : public GameTest {
protected:
    Body& addBody(std::string name, Vec2 at, const BodyShape& shape) {
        return app().scenes().scene().add<WorldNode>({.name = std::move(name)}, at).attach<Body>(shape);
    }

    HeadlessGame& game = launch({.firstScene = [](Node&) {}});
};

TEST_F(Physics, APushedBallMeetsTriggersUntilItsColliderIsOff) {
    std::vector<std::string> met;
    game.run([&] {
        for (const int x : {3, 6, 9}) {
            // The triggers are 40 high so that the ball, which falls as it flies, still crosses
            // them.
            addBody(std::to_string(x), {static_cast<float>(x), 0}, {.size = {1, 40}, .trigger = true});
        }
        Body& ball = addBody("ball", {}, {.kind = Kind::Free, .radius = 0.1f});
        ball.addForce({1000, 0});
        ball.listen(ball.triggerEntered, [&met, &ball](Body& other) {
            met.push_back(other.node().name());
            // Switched off from inside the event, at the trigger at 6, so the one at 9 goes unmet
            // while the ball flies on.
            if (met.size() == 2) ball.setColliderEnabled(false);
        });
    });
    game.wait(1);
    EXPECT_THAT(met, ElementsAre("3", "6"));
    // One step at 50 a second lasts 0.02 s, and 1000 * 0.02 = 20 units a second for a mass of 1,
    // so x is 20 after 1 s.
    EXPECT_NEAR(game.node("ball").world->x, 20, 0.01) << "the force acts for one step";
}

TEST_F(Physics, TheGroundStopsAllButABallThatIgnoresIt) {
    game.run([&] {
        Body& ground = addBody("ground", {0, -1.5f}, {.size = {20, 1}});
        addBody("resting", {-2, 0}, {.kind = Kind::Free, .radius = 0.1f});
        addBody("falling", {2, 0}, {.kind = Kind::Free, .radius = 0.1f}).ignoreCollisionsWith(ground);
    });
    game.wait(2);
    // The ground is 1 high around y = -1.5, so its top is at -1; a ball of radius 0.1 rests with
    // its centre at -0.9.
    EXPECT_NEAR(game.node("resting").world->y, -0.9, 0.03);
    EXPECT_LT(game.node("falling").world->y, -10);
}

}  // namespace
}  // namespace tallowby
