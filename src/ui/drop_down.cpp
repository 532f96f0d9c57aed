/*
 * Shows the chosen option on a button and opens a scrolling list when clicked. The open list is a
 * button stretched over the whole scene, which holds the sheet and its rows, so a click beside the
 * sheet closes it. Choosing a row closes the list, then sets the value and raises `changed`;
 * choosing the current row only closes it. Calling setValue directly raises nothing.
 */
#include "ui/drop_down.h"

#include "engine/app.h"
#include "ui/scroll_view.h"

namespace tallowby {
namespace {

constexpr float kRowHeight = 52;
constexpr float kMostRows = 6.5f;
constexpr float kEdge = 8;
constexpr int kListLayer = 900;
constexpr TextStyle kOptionText{.size = 26, .color = theme::kInk, .align = Align::Left};
constexpr BoxStyle kChosenRow{.top = theme::kGold, .radius = 10};

Place iconPlace() {
    return {.at = {40, 0}, .size = {48, 34}, .anchor = anchor::kLeft};
}

Place textPlace(bool besideIcon, float rightMargin) {
    // The icon is 48 wide around x = 40 and ends at 64, so the text beside it starts at 76.
    const float left = besideIcon ? 76 : 18;
    return {.at = {left, 0},
            .size = {-left - rightMargin, 0},
            .anchor = anchor::kLeft,
            .pivot = anchor::kLeft,
            .stretch = stretch::kBoth};
}

}  // namespace

// The first option alone decides whether the shown text leaves room for an icon, and that stays so
// for later choices. The test reads options_, because the parameter has been moved from by then.
DropDown::DropDown(const Place& place, std::vector<Option> options)
    : Button(place, {.box = theme::kField}),
      options_(std::move(options)),
      shownIcon_(face().add<Image>(iconPlace())),
      shownText_(face().add<Text>(textPlace(!options_.empty() && options_[0].icon, 52), "", kOptionText)) {
    face()
        .add<Image>({.at = {-30, 0}, .size = {30, 30}, .anchor = anchor::kRight}, "icons/arrow_down")
        .setTint(theme::kSky);
    setValue(0);
    listen(clicked, [this] { openList(); });
}

void DropDown::setValue(int value) {
    // Without options the upper limit would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options_.empty()) return;
    value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    shownIcon_.setPicture(options_[value_].icon);
    shownText_.setText(options_[value_].text);
}

void DropDown::openList() {
    // The list hangs from the scene's root, to lie above whatever panel holds the drop-down.
    Node& root = app().scenes().scene();
    auto& cover = root.add<Button>({.stretch = stretch::kBoth, .layer = kListLayer});
    list_ = cover;
    listen(cover.clicked, [this] { closeList(); });

    const float length = kRowHeight * static_cast<float>(options_.size());
    // Four rows give 208 + 16 = 224. Ten are cut to six and a half, 338 + 16 = 354, and the half
    // row shows that the list goes on.
    const float height = std::min(length, kRowHeight * kMostRows) + 2 * kEdge;
    const Rect own = toCanvas().bounds(localRect());
    // Positions count from the middle, downwards. On a root 720 high, a sheet of 224 may be
    // centred at 240 at most, which leaves 8 units below it. A button near the bottom is therefore
    // partly covered by its list.
    const float lowest = (root.size().y - height) / 2 - kEdge;
    BoxStyle sheetStyle = theme::kField;
    sheetStyle.shadow = 12;
    auto& sheet = cover.add<Panel>(
        {.at = {own.centre().x, std::min(own.end().y + height / 2, lowest)}, .size = {size().x, height}},
        sheetStyle);
    auto& scroll = sheet.add<ScrollView>(
        {.name = name() + ":list", .size = {-2 * kEdge, -2 * kEdge}, .stretch = stretch::kBoth},
        Axis::Vertical);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) addRow(scroll.content(), i);
    scroll.setContentLength(length);
    // Keeps two rows above the chosen one in view: a value of 5 scrolls by three rows, or 156.
    scroll.scrollTo(kRowHeight * static_cast<float>(value_ - 2));
}

void DropDown::addRow(Node& list, int index) {
    const Option& option = options_[index];
    // The half places a row by its centre: index 2 lies at 130 and covers 104 to 156.
    auto& row = list.add<Button>({.name = name() + ":" + std::to_string(index),
                                  .at = {0, kRowHeight * (static_cast<float>(index) + 0.5f)},
                                  .size = {-2 * kEdge, kRowHeight},
                                  .anchor = anchor::kTop,
                                  .stretch = stretch::kWidth},
                                 index == value_ ? ButtonLook{.box = kChosenRow} : ButtonLook{});
    row.face().add<Image>(iconPlace(), option.icon);
    row.face().add<Text>(textPlace(static_cast<bool>(option.icon), kEdge), option.text, kOptionText);
    listen(row.clicked, [this, index] {
        closeList();
        if (index == value_) return;
        setValue(index);
        changed.raise(index);
    });
}

void DropDown::closeList() {
    // The sheet and the rows are children of the cover and go with it.
    if (list_) list_->destroy();
}

}  // namespace tallowby
