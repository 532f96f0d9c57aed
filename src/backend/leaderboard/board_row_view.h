#pragma once

#include "backend/leaderboard/boards.h"
#include "ui/graphics.h"

namespace tallowby {

/// One row of a board: its rank on a medal or a disc, a portrait, the name and the figure.
class BoardRowView : public Panel {
public:
    /// `position` numbers the names of the row's nodes.
    BoardRowView(const Place& place, const BoardRow& row, BoardMode mode, int position);

    /// What the contents are measured in: the height, unless that would leave the name no room.
    static float unitOf(Vec2 size) { return std::min(size.y, size.x / 8); }
};

/// The player's own picture and flag; for anyone else his avatar, or his social picture once it has
/// come, with his initial on a colour of his own until then.
Node& addPortrait(Node& parent, const Place& place, const BoardRow& row, std::string pictureName = {});
/// What a portrait shows of a name: its first character that draws something, whole with its marks,
/// a flag or an emoji sequence; its letter alone under more marks than the portrait has room for;
/// "?" when nothing of the name shows.
std::string initialOf(const std::string& name);
/// "Runs : 57" or "Wins : 3".
std::string figureText(const BoardRow& row, BoardMode mode);
/// The art of the first three ranks; empty for the others.
std::string medalArt(int rank);

}  // namespace tallowby
