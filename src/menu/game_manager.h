#pragma once

#include "contracts/menu.h"
#include "menu/shell/menu_stage.h"

namespace tallowby {

class BackKey;
class MainPanel;
class MenuNavigation;
class ModeLaunch;
class PracticeSetup;
class PreGamePanel;
class TopBar;

/// The main menu, made anew for each visit. It owns one component for each job; the components
/// reach one another through it.
class GameManager : public Behaviour, public Singleton<GameManager> {
public:
    explicit GameManager(Node& root);

    MenuState gameState() const { return status_.gameState; }
    void setGameState(MenuState state) { status_.gameState = state; }
    MenuStatus& status() { return status_; }
    MenuStage& stage() { return stage_; }

    BackKey& backKey() const { return backKey_; }
    MenuNavigation& navigation() const { return navigation_; }
    TopBar& topBar() const { return topBar_; }
    MainPanel& mainPanel() const { return mainPanel_; }
    PracticeSetup& practiceSetup() const { return practiceSetup_; }
    PreGamePanel& preGame() const { return preGame_; }
    ModeLaunch& launch() const { return launch_; }

    /// The moment of the menu's start at which an agreed rematch re-enters, before its charge would
    /// be refunded.
    Event<> rewardsSettled;

private:
    template <class Component>
    Component& add() {
        return node().attach<Component>(*this);
    }

    // In order of creation: a component's constructor may use those above it.
    MenuStatus status_;
    MenuStage stage_;
    BackKey& backKey_;
    MenuNavigation& navigation_;
    TopBar& topBar_;
    MainPanel& mainPanel_;
    PracticeSetup& practiceSetup_;
    PreGamePanel& preGame_;
    ModeLaunch& launch_;
};

/// One job of the menu.
class MenuComponent : public Behaviour {
public:
    MenuComponent(Node& root, GameManager& menu) : Behaviour(root), menu_(menu) {}

protected:
    GameManager& menu_;
};

}  // namespace tallowby
