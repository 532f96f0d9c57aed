/*
 * Checks how players' names are drawn, by comparing pixels. NameBoxes takes each tall or wide name
 * through the top bar, the leaderboard and the profile at several screen shapes, and expects no
 * pixel of it outside the boxes that hold it. A separate test draws one row of symbols beneath two
 * different sets of rows and expects the same picture both times. Both fill the leaderboard with
 * replies made here, so the rows don't depend on what the server holds.
 */
#include "backend/backend_test.h"
#include "backend/name_ink.h"
#include "engine/app.h"
#include "engine/draw/offscreen.h"
#include "engine/inspection.h"
#include "names/name_rule.h"
#include "platform/json_object.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

// The count is of pieces, not of characters: 15 times a pair of marks gives 30 marks.
std::string times(std::size_t count, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// Names that reach far above or below their line, or are wide for what they are.
const std::vector<std::pair<std::string, std::string>>& tallNames() {
    // The first of each pair becomes part of a test's name, so it must be unique and hold only
    // letters and digits.
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"ThaiColumn", "ด" + times(30, "\u0E49")},
        {"ArabicColumn", "ب" + times(30, "\u064E")},
        {"TibetanStack", "\u0F40\u0FB5\u0FB2\u0F80\u0F71\u0FB7\u0FB1\u0FB3\u0FB6\u0F7C བོད"},
        {"Zalgo", "Z" + times(15, "\u0351\u0316") + "ed"},
        {"RareIdeographs", "𠮷田 刘䶮 𛀁"},
        {"Ligature", "\uFDFD"},
        {"Family", "👨\u200D👩\u200D👧 Home"},
    };
    return names;
}

// Puts the hard name at rows 1, 3 and 5 with plain names between them, so that each hard row has a
// neighbour above and below into which it could spill.
std::string boardReply(const std::string& hard) {
    JsonArray top;
    const std::string names[] = {"Asha", hard, "Ravi", hard, "Zed", hard, "Kim"};
    for (int i = 0; i < 7; ++i) {
        top.add(JsonObject()
                    .add("rank", std::to_string(i + 1))
                    .add("playerName", names[i])
                    .add("value", 90 - i)
                    .add("userId", 100 + i));
    }
    const JsonObject mine =
        JsonObject().add("rank", "9").add("playerName", hard).add("value", 1).add("userId", 1);
    return JsonObject().add("Result", "OK").add("mine", mine).add("top", top).text();
}

class NameBoxes : public BackendTest,
                  public testing::WithParamInterface<std::tuple<Vec2, std::pair<std::string, std::string>>> {
};

TEST_P(NameBoxes, NothingOfANameIsDrawnOutsideItsBox) {
    // As every door holds it, marks in their order.
    const std::string name = playerNameFrom(std::get<1>(GetParam()).second);
    HeadlessGame& game = player({.pixels = std::get<Vec2>(GetParam())});
    game.run([&] { PlayerProfileManager::instance().setPlayerName(name); });
    game.wait(1);
    // Takes the least number of boxes in which the name must be found. That number and the check
    // for changed pixels come first because a name that isn't drawn at all would also have nothing
    // outside its box.
    const auto expectInside = [&](const char* screen, std::size_t names) {
        const NameInk drawn = inkOfName(game, name);
        EXPECT_GE(drawn.boxes.size(), names) << screen;
        EXPECT_GT(drawn.changed, 0) << screen;
        EXPECT_EQ(drawn.outside, 0) << screen << ": of " << drawn.changed << " pixels of the name";
    };
    expectInside("the top bar", 1);

    game.tap("OpenLeaderBoardPanel");
    game.wait(1);
    // Replaces the rows that the server sent when the panel opened.
    answer(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD, boardReply(name));
    game.wait(1.5);
    expectInside("the leaderboard", 4);
    game.tap("GotoMainMenu");
    game.wait(1);

    game.tap("OpenProfileDataPanel");
    game.wait(1);
    expectInside("the profile", 1);
}

// Searches depth first and passes over a hidden node with everything under it, so a hidden
// namesake earlier in the tree doesn't get in the way. Gives null when no shown node has the name.
Node* shownNamed(Node& node, std::string_view name) {
    if (!node.isShown()) return nullptr;
    if (node.name() == name) return &node;
    for (Node* child : node.children()) {
        if (Node* found = shownNamed(*child, name)) return found;
    }
    return nullptr;
}

/// The pixels that a node's text adds to the screen within its box, each of the others as clear.
std::vector<Color> inkOf(HeadlessGame& game, std::string_view name) {
    App& app = game.app();
    Offscreen with(app.canvas().pixels());
    Offscreen without(app.canvas().pixels());
    const NodeReport report = game.node(name);
    // Both pictures are drawn within one run call, so the node's visibility is the only thing that
    // differs between them. It is shown again at the end, which leaves the game as it was.
    game.run([&] {
        Node* node = shownNamed(app.scenes().scene(), name);
        with.draw(app);
        node->hide();
        without.draw(app);
        node->show();
    });
    std::vector<Color> ink;
    const Rect box = report.bounds;
    // Goes row by row from the top left, so two results can be compared pixel by pixel if their
    // boxes have the same size. Clearing the unchanged pixels keeps the background out of that
    // comparison.
    for (int y = static_cast<int>(box.origin.y); y < static_cast<int>(box.end().y); ++y) {
        for (int x = static_cast<int>(box.origin.x); x < static_cast<int>(box.end().x); ++x)
            ink.push_back(with.pixel(x, y) == without.pixel(x, y) ? Color{} : with.pixel(x, y));
    }
    return ink;
}

// Gives the names the ranks 1, 2, 3 and so on in the order given. None of these rows is the
// player's own, as their user ids start at 101 and "mine" has 1.
std::string boardOf(const std::vector<std::string>& names) {
    JsonArray top;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        top.add(JsonObject()
                    .add("rank", std::to_string(rank))
                    .add("playerName", names[i])
                    .add("value", 90 - rank)
                    .add("userId", 100 + rank));
    }
    const JsonObject mine =
        JsonObject().add("rank", "9").add("playerName", "Me").add("value", 1).add("userId", 1);
    return JsonObject().add("Result", "OK").add("mine", mine).add("top", top).text();
}

/// Symbols that several of the game's fonts have come from the same one whatever was drawn before.
TEST_F(BackendTest, ARowLooksTheSameWhateverTheRowsAboveIt) {
    const std::string symbols = "Bob ⊕≰∀⇒";
    std::vector<std::vector<Color>> inks;
    // The first set is plain Latin; the second brings other scripts and mathematical signs, so
    // other fonts have been in use by the time the symbols are drawn.
    for (const std::vector<std::string>& above :
         {std::vector<std::string>{"Asha", "Ravi", "Zed", "Kim"},
          std::vector<std::string>{"李小龙", "विराट ∑∂", "刘备 ∮", "Kim ∰"}}) {
        HeadlessGame& game = player();
        game.tap("OpenLeaderBoardPanel");
        game.wait(1);
        std::vector<std::string> names = above;
        names.push_back(symbols);
        answer(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD, boardOf(names));
        game.wait(1.5);
        // The four names above take rows 0 to 3, so the symbols are in row 4.
        ASSERT_EQ(game.text("playerName:4"), symbols);
        inks.push_back(inkOf(game, "playerName:4"));
    }
    // Two blank pictures would be equal as well, so there must be a fair amount of ink before the
    // comparison means anything.
    EXPECT_GT(std::ranges::count_if(inks[0], [](Color pixel) { return pixel.a > 0; }), 100);
    EXPECT_TRUE(inks[0] == inks[1]);
}

// Three screen shapes, 4:3, 16:9 and a wider one, times seven names make 21 tests, named like
// Zalgo_1280x960.
INSTANTIATE_TEST_SUITE_P(EachShapeAndTallName, NameBoxes,
                         testing::Combine(testing::Values(Vec2{1280, 960}, Vec2{1280, 720}, Vec2{1680, 720}),
                                          testing::ValuesIn(tallNames())),
                         [](const auto& info) {
                             // The sizes are cut to whole numbers because a test's name may not
                             // contain a decimal point.
                             const Vec2 size = std::get<Vec2>(info.param);
                             return std::get<1>(info.param).first + "_" + std::to_string(int(size.x)) + "x" +
                                    std::to_string(int(size.y));
                         });

}  // namespace
}  // namespace tallowby
