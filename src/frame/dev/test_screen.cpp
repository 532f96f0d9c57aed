/*
 * Builds a popup whose height is fixed up front for a number of rows, which addRow then fills one
 * at a time from the top. The references that addRow returns let the caller connect the button to
 * the field and the result.
 */
#include "frame/dev/test_screen.h"

namespace tallowby {
namespace {

constexpr float kRowHeight = 160;
constexpr float kTopMargin = 76;
constexpr int kLayer = 700;

}  // namespace

// One row gives a height of 76 + 160 + 20 = 256. The popup does not grow, so add no more rows than
// were announced.
TestScreen::TestScreen(const Place& place, std::string title, int rows)
    : Popup(place, {.size = {760, kTopMargin + kRowHeight * static_cast<float>(rows) + 20},
                    .title = std::move(title),
                    .closeButton = "Close" + place.name}) {
    listen(closeButton().clicked, [this] { hide(); });
}

TestScreen::Row TestScreen::addRow(std::string fieldName, std::string hint, std::string buttonName,
                                   std::string label, std::string resultName) {
    // The half places the node at the middle of its row: the first at 76 + 80 = 156, the second at
    // 316.
    Node& row = body().add({.at = {0, kTopMargin + kRowHeight * (static_cast<float>(rowsAdded_++) + 0.5f)},
                            .anchor = anchor::kTop});
    return {row.add<InputField>({.name = std::move(fieldName), .at = {-110, -40}, .size = {460, 64}},
                                std::move(hint)),
            row.add<Button>({.name = std::move(buttonName), .at = {240, -40}, .size = {200, 68}},
                            ButtonLook{theme::kGreenButton, std::move(label)}),
            row.add<Panel>({.at = {0, 34}, .size = {680, 60}}, theme::kWell)
                .add<Text>({.name = std::move(resultName), .size = {650, 50}}, "", theme::kBody)};
}

Place testScreenPlace(std::string name) {
    return {.name = std::move(name), .stretch = stretch::kBoth, .layer = kLayer, .hidden = true};
}

}  // namespace tallowby
