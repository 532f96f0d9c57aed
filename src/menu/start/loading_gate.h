#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// The loading panel of a run's first visit, and the update check that follows it.
class LoadingGate : public MenuComponent {
public:
    LoadingGate(Node& root, GameManager& menu);

private:
    void Active_LoadingPanel();
    void DeActive_LoadingPanel();
    void Close_LoadingBar();
    /// Closes the pre-game panel, which would stay over the next panel with its charge outstanding.
    /// False during a launch, a search or the guided practice setup, which would go on regardless.
    bool clearTheWay();
    void scheduleUpdateCheck();
    void CheckForUpdate();
};

}  // namespace tallowby
