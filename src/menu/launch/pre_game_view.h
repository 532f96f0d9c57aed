#pragma once

#include <array>

#include "menu/launch/mode_brief.h"
#include "ui/screen_frame.h"

namespace tallowby {

/// The last stop before a Challenge or a search: the bat in hand, and Play.
struct PreGameView {
    explicit PreGameView(Node& parent);

    ScreenFrame& GamePlayPowerUpsPanel;
    /// Room for the selected bat's card.
    Node& batArea;
    ModeBrief& brief;
    /// Each by PreGameKind.
    std::array<Button*, 2> playButton;
    std::array<Button*, 2> batChangeButton;
};

}  // namespace tallowby
