/*
 * Builds one leaderboard row out of a rank badge, a portrait, a name and a figure, all measured in
 * a unit taken from the row's size. The row is complete when the constructor returns, except for
 * another player's social picture, which is asked for here and swapped in when it comes. The
 * portrait, initial, figure and medal helpers work from the row's data alone, but for the player's
 * own portrait, which reads his profile.
 */
#include "backend/leaderboard/board_row_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "names/name_rule.h"
#include "platform/codecs.h"
#include "platform/graphemes.h"
#include "platform/text.h"
#include "player/profile/avatars.h"
#include "player/profile/player_profile_manager.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {
namespace {

constexpr Color kOwnText = rgb(0xffeb04);
constexpr float kFigureShare = 0.3f;
constexpr BoxStyle kRow{.top = rgb(0x2f58d0),
                        .bottom = rgb(0x2342a8),
                        .radius = 14,
                        .border = 2,
                        .borderColor = theme::kInk,
                        .lip = 4,
                        .lipColor = rgb(0x182f80)};
constexpr BoxStyle kHighlight{.top = rgb(0x1fa355),
                              .bottom = rgb(0x11743c),
                              .radius = 14,
                              .border = 3,
                              .borderColor = theme::kGold,
                              .gloss = 0.12f};
constexpr BoxStyle kRankDisc{.top = theme::kInk.withAlpha(0.55f), .radius = 60};
// A name's checksum picks the entry by remainder, so adding or removing a colour here gives most
// players a different one.
constexpr std::array kPortraitColors{theme::kSky,   theme::kPurple, theme::kRed,
                                     theme::kAmber, rgb(0x2cc7b4),  rgb(0xff7ab8)};
/// More marks than this on one letter would stand out of the portrait.
constexpr long kMostMarksOnBadge = 3;

}  // namespace

BoardRowView::BoardRowView(const Place& place, const BoardRow& row, BoardMode mode, int position)
    : Panel(place, kRow) {
    // Node names carry the position in the list and not the rank, so they stay distinct even if
    // two rows share a rank.
    const auto named = [position](std::string_view member) { return fmt::format("{}:{}", member, position); };
    // A row of 400 by 60 has a unit of 50, since an eighth of its width is less than its height.
    const float unit = unitOf(place.size);
    const TextStyle style = theme::kLabel.sized(unit * 0.43f).colored(row.isMine ? kOwnText : kWhite);
    // Covers the whole row, so it has to be added before the badge, portrait and texts to lie
    // beneath them.
    if (row.isMine) add<Panel>(wholeParent(named("highlightImage")), kHighlight);

    Node& badge = add({.at = {unit * 0.6f, -1}, .size = Vec2{unit, unit} * 0.72f, .anchor = anchor::kLeft});
    if (const std::string medal = medalArt(row.rank); medal.empty()) {
        badge.add<Panel>(wholeParent(), kRankDisc);
    } else {
        badge.add<Image>({.at = {0, -unit * 0.1f}, .size = {unit, unit}}, medal);
    }
    // Added after the medal or disc, so that the number is drawn on top of it.
    badge.add<Text>(wholeParent(named("playerRank")), std::to_string(row.rank), style.sized(unit * 0.37f));

    addPortrait(*this, {.at = {unit * 1.5f, -1}, .size = Vec2{unit, unit} * 0.72f, .anchor = anchor::kLeft},
                row, named("playerPicture"));

    // The name takes what the portrait and the figure leave. In a row of 400 by 60 it starts at
    // 101, the figure has 120 and the margin 14, and with 6 more to spare the name is 159 wide.
    const float nameLeft = unit * 2.02f;
    const float figureWidth = place.size.x * kFigureShare;
    const float margin = unit * 0.28f;
    add<Text>({.name = named("playerName"),
               .at = {nameLeft, -1},
               .size = {place.size.x - nameLeft - figureWidth - margin - 6, unit},
               .anchor = anchor::kLeft,
               .pivot = anchor::kLeft},
              row.name, style.aligned(Align::Left));
    add<Text>({.name = named("playerRuns"),
               .at = {-margin, -1},
               .size = {figureWidth, unit},
               .anchor = anchor::kRight,
               .pivot = anchor::kRight},
              figureText(row, mode), style.aligned(Align::Right));
}

Node& addPortrait(Node& parent, const Place& place, const BoardRow& row, std::string pictureName) {
    // The colour depends on the name alone, so a player keeps it from one board or refill to the
    // next; gold is left to the own row.
    const Color color =
        row.isMine ? theme::kGold : kPortraitColors[crc32Of(row.name) % kPortraitColors.size()];
    const float side = place.size.y;
    auto& frame = parent.add<Panel>(place, BoxStyle{.top = color,
                                                    .bottom = blend(color, theme::kInk, 0.35f),
                                                    .radius = side * 0.24f,
                                                    .border = side * 0.05f,
                                                    .borderColor = theme::kInk,
                                                    .gloss = 0.15f});
    // `find()` may give null where no profile exists; the own row is then drawn from its avatar or
    // social id like anyone else's, though still in gold.
    const PlayerProfileManager* own = row.isMine ? PlayerProfileManager::find() : nullptr;
    // The own picture comes from the profile, so `row.avatar` and `pictureName` go unused here.
    // The flag sits over the lower right corner.
    if (own) {
        frame.add<Image>({.size = place.size * 0.8f}, own->PlayerImage(), Fit::Cover);
        frame.add<Image>({.at = place.size * 0.4f, .size = Vec2{0.54f, 0.36f} * side},
                         countryFlag(own->PlayerSelectedCountry()));
    } else if (row.avatar != kSocialAvatar) {
        frame.add<Image>({.name = std::move(pictureName), .size = place.size * 0.8f},
                         playerDefaultImage(row.avatar), Fit::Cover);
    } else {
        // The initial stands in until the social picture has come, and stays if it never does.
        Text& initial =
            frame.add<Text>(wholeParent(), initialOf(row.name), theme::kLabel.sized(side * 0.56f));
        // Without a social id there is nothing to ask for, and the initial is final.
        if (row.socialId.empty()) return frame;
        Image& picture =
            frame.add<Image>({.name = std::move(pictureName), .size = place.size * 0.8f, .hidden = true},
                             Picture{}, Fit::Cover);
        // The callback holds references to two children of `frame`, and a refill of the list can
        // destroy them before the picture comes. Tying it to the frame's life keeps it from
        // running on dead nodes.
        FacebookLoginScript::instance().GetFBPicture(
            row.socialId, frame.whileAlive([&initial, &picture](const Picture& found) {
                if (!found) return;
                picture.setPicture(found);
                picture.show();
                initial.hide();
            }));
    }
    return frame;
}

std::string initialOf(const std::string& name) {
    std::u32string initial = decodeUtf8(firstShownCharacter(name));
    if (initial.empty()) return "?";
    // Comes before the capital below, which needs a single code point: an "e" under four marks is
    // cut to "e" and shown as "E", while under two marks it stays whole and in lower case.
    if (std::ranges::count_if(initial, isCombiningMark) > kMostMarksOnBadge) initial.resize(1);
    // Only the plain letters a to z are raised: "bob" gives "B", and a one-code-point "é" stays as
    // it is.
    if (initial.size() == 1 && initial[0] >= 'a' && initial[0] <= 'z') initial[0] += 'A' - 'a';
    return encodeUtf8(initial);
}

std::string figureText(const BoardRow& row, BoardMode mode) {
    return fmt::format("{} : {}", mode == BoardMode::Challenge ? "Runs" : "Wins", row.runs);
}

// Any other rank, including the 0 of a default row, gives an empty string, which the row takes as
// the sign to draw a disc.
std::string medalArt(int rank) {
    switch (rank) {
        case 1: return "icons/medal_gold";
        case 2: return "icons/medal_silver";
        case 3: return "icons/medal_bronze";
        default: return {};
    }
}

}  // namespace tallowby
