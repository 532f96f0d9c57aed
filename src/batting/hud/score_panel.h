#pragma once

#include <array>

#include "batting/rules/innings.h"
#include "ui/graphics.h"

namespace tallowby {

/// The balls of the current over. Slot N is named "<name>:N" and reads the ball's token.
class BallStrip : public Node {
public:
    static constexpr Vec2 kSize{246, 38};

    explicit BallStrip(const Place& place);

    void mark(int slot, const Outcome& outcome);
    void ResetBallImages();

private:
    std::array<Panel*, kBallsInOver> discs_{};
    std::array<Text*, kBallsInOver> tokens_{};
};

struct ScorePanelNames {
    std::string score = "scoreText";
    std::string over = "overText";
    std::string strip = "ballImage";
};

/// One side's score, overs and ball strip. Give it kSize.
class ScorePanel : public Panel {
public:
    static constexpr Vec2 kSize{420, 88};

    explicit ScorePanel(const Place& place, const ScorePanelNames& names = {}, Color accent = theme::kGold);

    void showTally(const Innings& innings);

    Text& scoreText;
    Text& overText;
    BallStrip& ballImage;
};

/// The dark glass behind every part of the HUD.
inline constexpr BoxStyle kHudPlate{.top = rgb(0x16287a).withAlpha(0.94f),
                                    .bottom = rgb(0x0a1445).withAlpha(0.94f),
                                    .radius = 20,
                                    .border = 2,
                                    .borderColor = rgb(0x5b84f0),
                                    .shadow = 8};

}  // namespace tallowby
