#pragma once

#include "ui/button.h"

namespace tallowby {

/// What the HUD and the result panels show of a player.
struct PlayerSummary {
    /// The player of this device, as he stands now.
    static PlayerSummary local();

    std::string name;
    int level = 1;
    float xpShare = 0;
    Picture picture{};
};

struct PlayerNodeNames {
    std::string name;
    std::string level;
    std::string xpBar;
    std::string image;
};

/// A player's portrait, name, level and XP bar, centred on the parent.
struct PlayerPlate {
    enum class Layout {
        /// 290x80, the portrait on the left or on the right.
        Row,
        MirroredRow,
        /// 524x128, the portrait at one end and the rest along the top, which leaves room for a ScorePanel.
        Header,
        MirroredHeader,
        /// 280x230, the portrait on top.
        Column,
    };

    PlayerPlate(Node& parent, const PlayerNodeNames& names, Layout layout);

    void show(const PlayerSummary& player) const;

    Image& image;
    Panel& frame;
    Text& name;
    ProgressBar& xpBar;
    Text& level;
};

/// A player's plate in the HUD, which opens his card. Give it kSize.
class PlayerBadge : public Button {
public:
    static constexpr Vec2 kSize{300, 88};

    PlayerBadge(const Place& place, const PlayerNodeNames& names,
                PlayerPlate::Layout layout = PlayerPlate::Layout::Row);

    PlayerPlate plate;
};

/// A square blue HUD button with an icon.
Button& addHudButton(Node& parent, Place place, std::string icon);

/// Slowly turning rays, to stand behind a winner. They are pale: gold turns muddy over blue.
Image& addWinnerRays(Node& parent, const Place& place);

}  // namespace tallowby
