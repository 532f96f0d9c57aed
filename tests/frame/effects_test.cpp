/*
 * Drives menu effects through a headless game, and checks the text gradient and the word masking
 * by direct calls without one. The game test builds its nodes in the scene given to launch, moves
 * time on and reads the nodes by name.
 */
#include "frame/dev/test_char.h"
#include "frame/effects/menu_effects.h"
#include "frame/effects/text_color_gradient.h"
#include "support/game_test.h"

namespace tallowby {
namespace {

using MenuEffects = GameTest;

TEST_F(MenuEffects, AFlashEndsHiddenAndMoversKeepCircling) {
    Node* holder = nullptr;
    HeadlessGame& game = launch({.firstScene = [&](Node& root) {
        holder = &root.add({});
        // The node starts hidden, so seeing it after a second proves that the controller showed
        // it.
        holder->attach<FlashController>(holder->add({.name = "flash", .hidden = true}));
        const std::vector<Vec2> path{{0, 0}, {100, 0}};
        root.add({.name = "star"}).attach<StarMovingController>(path, 0.5);
        root.add({.name = "mover"}).attach<UIWayPointManager>(path, 700.f);
    }});
    game.wait(1);
    EXPECT_TRUE(game.sees("flash"));
    EXPECT_GT(holder->scale().x, 0.3f);
    game.wait(1.2);
    EXPECT_FALSE(game.sees("flash"));
    EXPECT_EQ(holder->scale().x, 0);
    for (const char* name : {"star", "mover"}) {
        EXPECT_TRUE(game.waitUntil([&] { return game.node(name).bounds.origin.x > 730; }, 2)) << name;
        EXPECT_TRUE(game.waitUntil([&] { return game.node(name).bounds.origin.x < 650; }, 2)) << name;
    }
}

TEST(Gradient, RunsFromTheStartColourAtTheTopOrLeft) {
    const auto greys = [](TextColorGradient::Gradient gradient) {
        std::vector<Vertex> diagonal{{{0, 0}}, {{5, 5}}, {{10, 10}}};
        gradient.ModifyVertices(diagonal);
        return std::array<int, 3>{diagonal[0].color.r, diagonal[1].color.r, diagonal[2].color.r};
    };
    EXPECT_EQ(greys({}), (std::array{0, 127, 255}));
    // The offset is taken off each position and the result held at 0: 0.5 becomes 0, and 1 becomes
    // 0.5, which gives 127.
    EXPECT_EQ(greys({.Offset = 0.5f}), (std::array{0, 0, 127}));
    EXPECT_EQ(greys({.GradientType = TextColorGradient::Type::Horizontal}), (std::array{255, 127, 0}));
}

TEST(WordMasking, FindsWordsAcrossPunctuationAndSkipsEndlessOnes) {
    // "ab" is found in either case and across the hyphen, which stays. A word "*" would match its
    // own mask again.
    EXPECT_EQ(TestChar::CheckMessage("A-b cab é", {"", "*", "ab"}), "*-* c** é");
}

}  // namespace
}  // namespace tallowby
