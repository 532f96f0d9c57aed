/*
 * Builds the portrait, level star and career row that views of a player share, and words two of
 * the career lines. The builders derive inner sizes from the place they are given, so one builder
 * serves several scales, and they return the inner widget that the caller will fill.
 */
#include "player/displays/profile_widgets.h"

#include "ui/flourish.h"

namespace tallowby {
namespace {}  // namespace

Image& addPortrait(Node& parent, Place place) {
    const float side = place.size.x;
    // For a side of 200 the corners have a radius of 40 and the picture measures 178, which leaves
    // 11 units of frame all round.
    const BoxStyle frame{.top = kWhite,
                         .bottom = theme::kPale,
                         .radius = side * 0.2f,
                         .border = 3,
                         .borderColor = theme::kInk,
                         .shadow = 8};
    // The name is taken out of the place first, so that the frame stays unnamed and a search by
    // name finds the picture.
    std::string name = std::exchange(place.name, {});
    return parent.add<Panel>(place, frame).add<Image>({.name = std::move(name), .size = place.size * 0.89f});
}

Text& addLevelStar(Node& parent, Place place) {
    // A star of 270 gets a number in type of size 108, set 8.1 units below the middle.
    const float side = place.size.x;
    std::string name = std::exchange(place.name, {});
    return parent.add<Image>(place, "icons/xp")
        .add<Text>({.name = std::move(name), .at = {0, side * 0.03f}, .size = place.size * 0.56f}, "",
                   theme::kHeading.sized(side * 0.4f));
}

Text& addCareerRow(Node& parent, Place place, std::string icon) {
    const float height = place.size.y;
    std::string name = std::exchange(place.name, {});
    Panel& row = parent.add<Panel>(place, theme::kWell);
    row.add<Image>({.at = {height * 0.6f, 0}, .size = Vec2{height, height} * 0.78f, .anchor = anchor::kLeft},
                   std::move(icon));
    // A stretched size is relative to the row: at 480 by 60 the text is 84 narrower and moved 30
    // to the right, so it starts 72 from the left edge, past the icon, and ends 12 from the right.
    return row.add<Text>({.name = std::move(name),
                          .at = {height * 0.5f, 0},
                          .size = {-height * 1.4f, 0},
                          .stretch = stretch::kBoth},
                         "", theme::kLabel.sized(height * 0.41f).aligned(Align::Left));
}

std::string matchesPlayedText(const CareerTotals& career) {
    return "Multiplayer Match Played : " + std::to_string(career.matchesPlayed);
}

std::string matchesWonText(const CareerTotals& career) {
    return "Multiplayer Match Wins : " + std::to_string(career.matchesWon);
}

}  // namespace tallowby
