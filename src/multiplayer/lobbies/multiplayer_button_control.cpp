/*
 * Shows either the multiplayer button's own label or a lock with the level that opens it, and
 * keeps the button from being pressed while locked or offline. Everything goes through SetData,
 * which reads the configuration, the level and the offline flag afresh each time, so it can run
 * repeatedly and in any order. It runs at each show and, through the constructor's listeners, when
 * the configuration, the experience points or the offline mode change.
 */
#include "multiplayer/lobbies/multiplayer_button_control.h"

#include "contracts/game_events.h"
#include "frame/offline_mode.h"
#include "player/config/json_data_handler.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

// Added under the label's parent rather than under the label, because SetData hides one of the two
// while it shows the other.
MultiplayerLockView::MultiplayerLockView(const Node& label)
    : multiplayerControlObj(label.parent()->add({.name = "multiplayerRestiction",
                                                 .at = label.position(),
                                                 .size = label.size(),
                                                 .anchor = anchor::kRight,
                                                 .pivot = anchor::kRight,
                                                 .layer = 1,
                                                 .hidden = true})),
      txtMultiplayerUnlockAt(multiplayerControlObj.add<Text>(
          {.name = "txtUnlockAtLevel", .at = {0, 28}, .size = {0, 70}, .stretch = stretch::kWidth}, "",
          theme::kLabel.sized(25).wrapped())) {
    multiplayerControlObj.add<Image>({.at = {0, -36}, .size = {56, 56}}, "icons/lock");
}

MultiplayerButtonControl::MultiplayerButtonControl(Node& node, Button& button, Node& label)
    : Behaviour(node), btnMultiplayer(button), multiplayerTextObj(label), view_(label) {
    listenWhileShown(GameEvents::instance().OnReceivedJsonData, [this] { SetData(); });
    // The welcome reply may bring another level, and the offline mode works the same button.
    listenWhileShown(EconomyManager::instance().xpChangeEvent, [this](int) { SetData(); });
    listenWhileShown(OffineScenarioSystem::instance().offlineModeChanged, [this](bool) { SetData(); });
}

void MultiplayerButtonControl::SetData() {
    const MULTIPLAYERCONTROL& control = JsonDataHandler::instance().MulplayerControl();
    // Both conditions must hold. With the flag at 1 and an unlock level of 5, level 4 is locked
    // and level 5 is open; with any other flag value no level is locked.
    const bool locked = control.nMultiplayerRestrictionOn == 1 &&
                        EconomyManager::instance().level() < control.nMultiplayerUnlockLevel;
    // Written even when the lock is about to be hidden, so the number is already right if it
    // appears later.
    view_.txtMultiplayerUnlockAt.setText("MULTIPLAYER \nUnlock at level " +
                                         std::to_string(control.nMultiplayerUnlockLevel));
    view_.multiplayerControlObj.setActive(locked);
    multiplayerTextObj.setActive(!locked);
    // Offline mode disables the button but leaves its label in place, as the lock stands for the
    // level alone.
    btnMultiplayer.setInteractable(!locked && !OffineScenarioSystem::instance().isOfflineSenario);
}

}  // namespace tallowby
