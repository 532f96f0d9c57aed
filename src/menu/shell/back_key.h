#pragma once

#include <map>

#include "menu/game_manager.h"

namespace tallowby {

/// What can lie over the panels, in the order in which the back key serves them.
enum class MenuOverlay {
    NoNetwork,
    NotEnough,
    MoreGames,
    Energy,
    Avatar,
    Country,
    SoftUpdate,
    ForcedUpdate,
    BagOpen,
    BagDetails,
    BagOdds,
};

/// Hands each press of the back key to whichever component it concerns.
class BackKey : public MenuComponent {
public:
    BackKey(Node& root, GameManager& menu);

    void serve(MenuOverlay overlay, std::function<bool()> isShown, Callback action);
    void serve(MenuOverlay overlay, Node& node, Callback action);
    /// For a press with no overlay shown. In a state that nobody serves the key does nothing.
    void serve(MenuState state, Callback action) { states_[state] = std::move(action); }
    /// Takes every press until the first run is over.
    void serveFirstRun(Callback action) { firstRun_ = std::move(action); }

    /// Tells the player that the key has no meaning here.
    static void refuse();

private:
    struct Overlay {
        std::function<bool()> isShown;
        Callback action;
    };

    void onFrame() override;

    std::map<MenuOverlay, Overlay> overlays_;
    std::map<MenuState, Callback> states_;
    Callback firstRun_ = refuse;
};

}  // namespace tallowby
