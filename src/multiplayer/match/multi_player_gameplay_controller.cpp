/*
 * Builds a match on its root node and ties its parts together with events. The constructor first
 * makes the shared match state, view included, because the engine, the level-up popup and the
 * rematch offer all draw on it. When the turns finish, the results are shown, and when those are
 * wrapped up the rematch offer opens. From then on the class mostly routes: a back press goes to
 * whatever lies on top, and a presence change switches its own panel.
 */
#include "multiplayer/match/multi_player_gameplay_controller.h"

#include "engine/app.h"
#include "frame/aspect_ratio.h"
#include "frame/audio_manager.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "multiplayer/match/views/layers.h"
#include "player/displays/level_up_data_show.h"
#include "player/wallet/economy_manager.h"
#include "services/energy/energy_popup.h"

namespace tallowby {

MultiPlayerGameplayController::MultiPlayerGameplayController(Node& root)
    : Behaviour(root),
      match_{.startsFirst = relayClient().isTurn,
             .lobby = EconomyManager::instance().selectLobbyData,
             .link = *this,
             .view = MatchView(root)},
      engine_(root.attach<BattingEngine>(match_.view.field, BattingRules{.handStep = HandSwing::kMatchStep})),
      levelUp_(match_.view.LevelUpPanel.attach<LevelUpDataShow>()),
      rematch_(match_, root.attach<EnergyPopup>(EnergyPopupKind::Match, match_layer::kEnergy)) {
    CheckAspectRatio::instance().ChangeAspectRatio();
    // Both fees are in: from now on the match is settled exactly once, wherever this game is then.
    match_.id = openMatchRecord(match_.lobby);
    listen(turns_.finished, [this] { results_.ShowGameOver(); });
    listen(results_.wrappedUp, [this] { rematch_.open(); });
    listen(levelUp_.claimButton().clicked, [this] { levelUp_.Button_ClaimReward(); });

    const MatchView& view = match_.view;
    // Pointers, because an initializer_list cannot hold references.
    for (Popup* popup : std::initializer_list<Popup*>{
             &view.exit.ExitGamePopup, &view.playerCardPanel, &view.opponentCardPanel,
             &view.notices.OpponentPlayerLeftPopup, &view.notices.NetworkLostPanel}) {
        listen(popup->opened, PopupSound);
    }
}

void MultiPlayerGameplayController::onStart() {
    players_.show();
    start_.setUp();
}

void MultiPlayerGameplayController::onPhysicsStep() {
    // One press does one thing, tried in the order below. The level-up popup lies on a higher
    // layer than the result, so it is asked first. During play a press closes an open player card,
    // and only when there was none does it toggle the exit popup.
    if (!app().input().takeBackPress()) return;
    if (match_.view.LevelUpPanel.isActive()) return levelUp_.Button_ClaimReward();
    if (isResultShown()) return rematch_.Button_MainMenu();
    if (!players_.closeOneCard()) forfeits_.toggleExitPopup();
}

void MultiPlayerGameplayController::onPause() {
    levelUp_.payAtOnce();
}

GameData MultiPlayerGameplayController::ownBallRecord() const {
    // Nothing is cached: each call converts the record that the engine holds at that moment.
    return packetOf(engine_.record());
}

void MultiPlayerGameplayController::setShown(PresencePanel panel, bool shown) {
    const MatchNotices& notices = match_.view.notices;
    // There is no default, so a new PresencePanel value needs its own case or its panel will not
    // change.
    switch (panel) {
        case PresencePanel::plaaseWaittext: return notices.plaaseWaittext.setActive(shown);
        case PresencePanel::waittingForOpponentpopup:
            return notices.waittingForOpponentpopup.setActive(shown);
        case PresencePanel::reConnectingpopup: return notices.reConnectingpopup.setActive(shown);
    }
}

}  // namespace tallowby
