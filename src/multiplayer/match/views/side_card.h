#pragma once

#include "batting/hud/player_badge.h"
#include "batting/hud/score_panel.h"

namespace tallowby {

enum class Side { Player, Opponent };

/// One side's half of the duel's scoreboard: who he is, his score and his over. It lights up for
/// his turn, and a tap on it opens his card.
class SideCard : public Button {
public:
    static constexpr Vec2 kSize{524, 128};

    SideCard(const Place& place, Side side);

    /// Restarts the three tweens of a turn, or stills them and dims the card.
    void setBatting(bool batting);

    ScorePanel& score;
    PlayerPlate plate;

private:
    Panel& veil_;
    Panel& border_;
    Panel& sweep_;
    Image& bat_;
};

}  // namespace tallowby
