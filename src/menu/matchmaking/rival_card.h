#pragma once

#include "ui/graphics.h"

namespace tallowby {

/// One of the two cards that face each other on the matchmaking screen.
struct RivalCard {
    /// `who` begins the names of its widgets: "player" or "opponent".
    RivalCard(Node& parent, Vec2 at, const std::string& who, Color color);

    void present(const std::string& name, int level);
    /// No name, level or picture.
    void clear();

    Panel& card;
    Image& image;
    Text& nametext;
    Text& XPLeveltext;
};

/// Faces that roll past like a fruit machine's, for as long as it is shown.
class AvatarReel : public Node {
public:
    explicit AvatarReel(const Place& place);

private:
    void onFrame() override;

    Image& leaving_;
    Image& coming_;
};

}  // namespace tallowby
