#include "support/game_test.h"
#include "ui/drop_down.h"
#include "ui/input_field.h"
#include "ui/popup.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"

namespace tallowby {
namespace {

class Widgets : public GameTest {
protected:
    template <class T, class... Args>
    T& add(const Place& place, Args... args) {
        return game.run([&]() -> T& { return app().scenes().scene().add<T>(place, args...); });
    }

    Button& addCounted(Node& parent, const Place& place) {
        const App::Scope scope(game.app());
        Button& button = parent.add<Button>(place);
        button.listen(button.clicked, [this] { ++clicks; });
        return button;
    }

    HeadlessGame& game = launch({.firstScene = [](Node&) {}});
    Node& root = game.app().scenes().scene();
    int clicks = 0;
};

TEST_F(Widgets, AButtonIsClickedOnlyWhenEnabledUncoveredAndReleasedOnIt) {
    Button& button = addCounted(root, {.name = "button", .at = {-500, 0}, .size = {200, 80}});
    game.tap("button");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(game.app().input().pressedOverInterface());

    game.drag({140, 360}, {140, 420});
    game.run([&] { button.setInteractable(false); });
    game.tap("button");
    game.run([&] { button.setInteractable(true); });
    Popup& popup = add<Popup>(wholeParent(), PopupLook{});
    game.tap("button");
    EXPECT_EQ(clicks, 1);

    game.run([&] { popup.hide(); });
    game.tap(Vec2{900, 100});
    EXPECT_FALSE(game.app().input().pressedOverInterface());
}

TEST_F(Widgets, DraggingAListScrollsItAndClicksNothing) {
    ScrollView& list = add<ScrollView>({.size = {300, 300}}, Axis::Vertical);
    addCounted(list.content(), {.name = "first", .at = {0, 100}, .size = {300, 200}, .anchor = anchor::kTop});
    addCounted(list.content(), {.name = "last", .at = {0, 420}, .size = {300, 100}, .anchor = anchor::kTop});
    list.setContentLength(470);
    EXPECT_FALSE(game.sees("last"));
    game.tap(Vec2{640, 630});
    game.drag({640, 400}, {640, 220});
    game.wait(1);
    EXPECT_EQ(list.offset(), 170);
    EXPECT_EQ(clicks, 0);
    game.tap("last");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ADropDownReportsOnlyAPickThatChangesIt) {
    auto& menu = add<DropDown>({.name = "menu", .at = {0, 300}, .size = {300, 60}},
                               std::vector<DropDown::Option>{{"One"}, {"Two"}, {"Three"}});
    std::vector<int> picks;
    menu.listen(menu.changed, [&](int value) { picks.push_back(value); });
    for (const char* name : {"menu", "menu:2", "menu", "menu:2", "menu"}) game.tap(name);
    game.tap(Vec2{10, 10});
    EXPECT_THAT(picks, testing::ElementsAre(2));
    EXPECT_EQ(game.text("menu"), "Three");
    EXPECT_FALSE(game.sees("menu:0"));
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndEndsOnATapElsewhere) {
    auto& field = add<InputField>({.name = "field", .size = {300, 60}});
    field.setText("old");
    field.listen(field.editEnded, [this] { ++clicks; });
    game.tap("field");
    Input& input = game.app().input();
    input.feedText("añ🏏\nz");
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete})
        input.feedKey(key);
    game.tap(Vec2{10, 10});
    EXPECT_EQ(game.text("field"), "ñz");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AFieldTakesNoControlCharacterAndNoCharacterBeyondItsLength) {
    auto& field = add<InputField>({.name = "field", .size = {300, 60}});
    int changes = 0;
    field.listen(field.changed, [&] { ++changes; });
    game.run([&] { field.setMaxLength(4); });
    game.tap("field");
    Input& input = game.app().input();
    const auto typing = [&](std::string text) {
        input.feedText(std::move(text));
        game.frame();
        return field.text();
    };
    EXPECT_EQ(typing("a\x7f\u0085\tb🏏"), "ab🏏");
    EXPECT_EQ(typing("नम"), "ab🏏न");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(typing("x"), "ab🏏न");
    EXPECT_EQ(changes, 2);

    input.feedKey(EditKey::Backspace);
    input.feedKey(EditKey::Delete);
    game.frame();
    EXPECT_EQ(field.text(), "ab🏏");
    EXPECT_EQ(changes, 3);
}

TEST_F(Widgets, ASliderFollowsThePointerWithinItsRange) {
    const auto& slider = add<Slider>({.size = {400, 40}}, 10.f, 20.f);
    game.tap(Vec2{540, 360});
    EXPECT_NEAR(slider.value(), 12.5, 1e-3);
    game.drag({540, 360}, {1200, 100});
    EXPECT_EQ(slider.value(), 20);
}

}  // namespace
}  // namespace tallowby
