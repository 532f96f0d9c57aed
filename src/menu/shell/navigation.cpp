/*
 * Changes panels for the buttons and the back key. A change sets the menu state, shows the panel
 * and then raises an event by which the top bar adapts. Profile, settings and leaderboard first
 * make way for themselves by closing what is in front.
 */
#include "menu/shell/navigation.h"

#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/shell/back_key.h"

namespace tallowby {

MenuNavigation::MenuNavigation(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    using enum MenuState;
    for (const MenuState state : {PracticeSetup, Leaderboard, Profile, Settings}) {
        menu.backKey().serve(state, [this] { GotoMainMenu(); });
    }
    listen(menuRequests().AdLoadingpanel,
           [this](bool shown) { menu_.stage().AdLoadingpanel().setActive(shown); });
}

void MenuNavigation::ActivePanel(MenuPanel panel) {
    menu_.stage().showOnly(panel);
    // Raised after the switch, so a listener that calls isOn() already finds the new panel.
    panelChanged.raise(panel);
}

void MenuNavigation::open(MenuPanel panel, MenuState state) {
    // The state first: a panel may ask for it as it is shown.
    menu_.setGameState(state);
    ActivePanel(panel);
}

void MenuNavigation::GotoMainMenu() {
    playClick();
    open(MenuPanel::Main, MenuState::Main);
}

void MenuNavigation::OpenLeaderBoardPanel() {
    playClick();
    if (!requireNetwork() || isOn(MenuPanel::Leaderboard)) return;
    makeWay(MenuState::Profile);
    open(MenuPanel::Leaderboard, MenuState::Leaderboard);
}

void MenuNavigation::OpenProfileDataPanel() {
    playClick();
    if (isOn(MenuPanel::Profile) || isOn(MenuPanel::Matchmaking)) return;
    makeWay(MenuState::Leaderboard);
    open(MenuPanel::Profile, MenuState::Profile);
}

void MenuNavigation::OpenSettingPanel() {
    if (isOn(MenuPanel::Profile) || isOn(MenuPanel::Matchmaking)) return;
    makeWay(MenuState::Leaderboard);
    open(MenuPanel::Settings, MenuState::Settings);
    playClick();
}

void MenuNavigation::makeWay(MenuState viaMainPanelFrom) {
    // This return leaves makeWay() alone; the caller still goes on to open its panel.
    if (menu_.gameState() == MenuState::PreGame) return menu_.preGame().Button_CloseGamePlayPowerUpPanel();
    makingWay.raise();
    // Going from the leaderboard to the profile passes through the main menu, so panelChanged is
    // raised for Main and then for Profile.
    if (menu_.gameState() == viaMainPanelFrom) GotoMainMenu();
}

}  // namespace tallowby
