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
    void CheckForUpdate();
};

}  // namespace tallowby
