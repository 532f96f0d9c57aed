/*
 * Lays a board's rows out in a scroll view, and builds the covers shown while a board is loading
 * or empty. Each fill throws the old row views away and makes new ones, then pads a short board
 * with numbered vacancies up to the rows in view. The covers are handed back to the caller, who
 * shows and hides them.
 */
#include "backend/leaderboard/board_list.h"

#include <algorithm>

#include "backend/leaderboard/board_row_view.h"
#include "backend/vexmoor_constants.h"
#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kRowGap = 5;
constexpr float kScrollBarRoom = 12;
constexpr double kRowStagger = 0.04;
constexpr int kGhostRows = 5;
constexpr BoxStyle kCover{.top = theme::kWell.top, .bottom = theme::kWell.bottom, .radius = 12};
constexpr BoxStyle kGhostRow{.top = rgb(0x1c3590), .radius = 14};

Panel& addCover(Node& parent, std::string name) {
    Place place = wholeParent(std::move(name));
    place.layer = 1;
    return parent.add<Panel>(place, kCover);
}

/// A place still to be taken, so that a short board does not look like a broken one.
void addVacancy(Node& list, const Place& place, int rank) {
    auto& row = list.add<Panel>(place, kGhostRow);
    row.setOpacity(0.45f);
    const float unit = BoardRowView::unitOf(place.size);
    row.add<Text>({.at = {unit * 0.6f, 0}, .size = {unit, unit}, .anchor = anchor::kLeft},
                  std::to_string(rank), theme::kCaption);
}

}  // namespace

BoardList::BoardList(const Place& place, BoardMode mode, float rowsInView)
    : Node(place),
      mode_(mode),
      rowsInView_(rowsInView),
      scroll_(add<ScrollView>(wholeParent(), Axis::Vertical)),
      emptyNotice_(addEmptyLook(*this, "emptyBoard", "Nobody is on the board yet.\nBe the first!")) {
    emptyNotice_.hide();
}

void BoardList::fill(const BoardRows& rows) {
    // Read before `clear()`, which empties the content. Rows pop in only on a list that held
    // nothing; a refill over rows or vacancies changes them in place without the effect.
    const bool appearing = scroll_.content().children().empty();
    clear();
    emptyNotice_.setActive(rows.empty());

    const int count = std::min(static_cast<int>(rows.size()), VexmoorConstants::VALUE_TOP_PLAYER);
    const float pitch = rowPitch();
    // The scroll bar's room is taken only when the rows overflow: with 5 in view, a sixth row
    // makes every row 12 narrower.
    const float width = size().x - (static_cast<float>(count) > rowsInView_ ? kScrollBarRoom : 0);
    scroll_.setContentLength(pitch * static_cast<float>(count));
    const auto placeOf = [=](int i) {
        // The place is the row's centre. A list 300 high with 5 rows in view has a pitch of 60, so
        // row 0 is centred at 30 and is 55 high, the gap taken off.
        const float y = pitch * (static_cast<float>(i) + 0.5f);
        return Place{.at = {width / 2, y}, .size = {width, pitch - kRowGap}, .anchor = anchor::kTopLeft};
    };
    const int wholeRowsInView = static_cast<int>(rowsInView_);
    for (int i = 0; i < count; ++i) {
        const BoardRow& row = rows[static_cast<std::size_t>(i)];
        Node& view = scroll_.content().add<BoardRowView>(placeOf(i), row, mode_, i);
        // The delay stops growing at the rows in view, so a long board does not keep the player
        // waiting: with 5 in view, row 5 and every later one start after 0.2 seconds.
        if (appearing) tweens::popIn(view, kRowStagger * std::min(i, wholeRowsInView));
        // Puts the own row last in view: with 5 whole rows in view, row 7 scrolls by 3 pitches and
        // rows 3 to 7 show. For rows 0 to 4 the offset comes out at zero or below.
        if (row.isMine) scroll_.scrollTo(pitch * static_cast<float>(i + 1 - wholeRowsInView));
    }
    // Three rows with 5 in view leave vacancies numbered 4 and 5. An empty board gets all five,
    // together with the empty notice.
    for (int i = count; i < wholeRowsInView; ++i) addVacancy(scroll_.content(), placeOf(i), i + 1);
}

void BoardList::clear() {
    scroll_.content().destroyChildren();
    scroll_.setContentLength(0);
    emptyNotice_.hide();
}

void BoardList::scrollByRows(int rows) {
    // Starts from where the list is now, so a press during an earlier scroll counts its rows from
    // the offset reached so far.
    const float from = scroll_.offset();
    const float to = from + rowPitch() * static_cast<float>(rows);
    tween({.seconds = 0.25, .unscaled = true, .id = "scroll"},
          [this, from, to](float t) { scroll_.scrollTo(mix(from, to, t)); });
}

Node& addLoadingLook(Node& parent, std::string name) {
    Panel& cover = addCover(parent, std::move(name));
    for (int i = 0; i < kGhostRows; ++i) {
        // The centre of each ghost row as a share of the cover's height, 0.1 to 0.9, so the rows
        // fit a cover of any size. The opacity falls with it from 0.69 to 0.21.
        const float share = (static_cast<float>(i) + 0.5f) / kGhostRows;
        const Place place{.size = {0, -kRowGap}, .anchor = {0.5f, share}, .stretch = {1, 1.f / kGhostRows}};
        cover.add<Panel>(place, kGhostRow).setOpacity(0.75f - 0.6f * share);
    }
    auto& spinner = cover.add<Image>({.at = {0, -22}, .size = {72, 72}}, "effects/spinner");
    spinner.setTint(theme::kGold);
    spinner.attach<Flourish>(Flourish::Spin);
    cover.add<Text>({.at = {0, 40}, .size = {260, 32}}, "Loading...");
    return cover;
}

Node& addEmptyLook(Node& parent, std::string name, std::string text) {
    Panel& cover = addCover(parent, std::move(name));
    cover.add<Image>({.at = {0, -38}, .size = {190, 190}}, "effects/glow")
        .setTint(theme::kSky.withAlpha(0.35f));
    cover.add<Image>({.at = {0, -38}, .size = {96, 96}}, "icons/trophy")
        .attach<Flourish>(Flourish::Bob, 4.f, 2.4f);
    cover.add<Text>({.at = {0, 54}, .size = {-32, 64}, .stretch = stretch::kWidth}, std::move(text),
                    theme::kCaption.sized(22).wrapped());
    return cover;
}

}  // namespace tallowby
