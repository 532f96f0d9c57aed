/*
 * Gathers the views of a match in one object: single nodes are references into the tree under the
 * root, groups of nodes are values. result must stay declared before rematch, which is built from
 * it.
 */
#pragma once

#include "batting/field/field.h"
#include "batting/hud/announcer.h"
#include "batting/hud/exit_popup.h"
#include "multiplayer/match/views/match_hud.h"
#include "multiplayer/match/views/match_notices.h"
#include "multiplayer/match/views/rematch_view.h"
#include "player/displays/player_card_viewer.h"

namespace tallowby {

/// Everything on screen in a match.
struct MatchView {
    explicit MatchView(Node& root);

    Field& field;
    Announcer& announcer;
    MatchHud hud;
    MatchNotices notices;
    PlayerCardViewer& playerCardPanel;
    PlayerCardViewer& opponentCardPanel;
    MatchResultView result;
    RematchView rematch;
    Node& LevelUpPanel;
    ExitPopupView exit;
};

}  // namespace tallowby
