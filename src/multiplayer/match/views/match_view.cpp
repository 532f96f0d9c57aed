/*
 * Builds the views of a match under one root, handing the layers to those that are added here,
 * while hud, notices and result receive the root alone.
 */
#include "multiplayer/match/views/match_view.h"

#include "multiplayer/match/views/layers.h"

namespace tallowby {
namespace {

using namespace match_layer;

constexpr double kTimingLabelSeconds = 2;

}  // namespace

// rematch puts its button into result's button row, so result has to be constructed first.
MatchView::MatchView(Node& root)
    : field(root.add<Field>({.layer = kField}, "playerCatchingHand")),
      announcer(root.add<Announcer>({.layer = kAnnouncer}, kTimingLabelSeconds)),
      hud(root),
      notices(root),
      playerCardPanel(root.add<PlayerCardViewer>(overlay("playerCardPanel", kCards))),
      opponentCardPanel(root.add<PlayerCardViewer>(overlay("opponentCardPanel", kCards), true)),
      result(root),
      rematch(result),
      LevelUpPanel(root.add(overlay("LevelUpPanel", kLevelUp))),
      exit(root, kExit, "Your opponent will win, and you will lose your entry fee.") {
    announcer.tapToplay.show();
}

}  // namespace tallowby
