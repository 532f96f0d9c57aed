/*
 * Connects the bar's widgets to the profile bar manager, which receives pointers to them, and its
 * buttons to navigation. Each panel change arrives as an event and decides which parts are shown.
 * The bag reveal can override that by leaving only the wallet.
 */
#include "menu/shell/top_bar.h"

#include "menu/shell/navigation.h"
#include "player/displays/profile_bar_manager.h"

namespace tallowby {

TopBar::TopBar(Node& root, GameManager& menu)
    : MenuComponent(root, menu), view_(menu.stage().layer(MenuLayer::TopBar)) {
    view_.bar.attach<ProfileBarManager>(ProfileBarWidgets{.coinValueText = &view_.coinValueText,
                                                          .diamondsValueText = &view_.diamondsValueText,
                                                          .xpLevelValueText = &view_.xpLevelValueText,
                                                          .playerNameText = &view_.playerNameText,
                                                          .playerProfileImage = &view_.playerProfileImage,
                                                          .xpBarStatusImage = &view_.xpBarStatusImage,
                                                          .coinEndPoint = &view_.coinIcon,
                                                          .diamondEndPoint = &view_.diamondIcon});

    MenuNavigation& navigation = menu.navigation();
    listen(navigation.panelChanged, [this](MenuPanel panel) { suit(panel); });
    listen(view_.profileButton.clicked, [&navigation] { navigation.OpenProfileDataPanel(); });
    listen(view_.leaderboardButton.clicked, [&navigation] { navigation.OpenLeaderBoardPanel(); });
    listen(view_.settingsButton.clicked, [&navigation] { navigation.OpenSettingPanel(); });
}

// On the profile page, for example, the energy bar, wallet and settings button go, band 1 is shown
// and the leaderboard button stays.
void TopBar::suit(MenuPanel panel) {
    view_.upperEnergyPanelObject.setActive(showsEnergyBar(panel));
    showWallet(showsWallet(panel));
    showVariant(panel == MenuPanel::Main ? 0 : 1);
    // The leaderboard would open over a search that goes on behind it.
    view_.leaderboardButton.setActive(panel != MenuPanel::Matchmaking);
    view_.settingsButton.setActive(panel != MenuPanel::Matchmaking && panel != MenuPanel::Profile);
}

// `variant` is an index into the view's two bands, 0 for the main panel and 1 elsewhere. Comparing
// addresses leaves exactly one active.
void TopBar::showVariant(int variant) {
    for (Node* each : view_.upperLevelObjectList)
        each->setActive(each == view_.upperLevelObjectList.at(variant));
}

// The plus button goes with the energy bar, because it is a child of that button's face. The coin
// and diamond bars are not touched.
void TopBar::showOnlyWallet(bool only) {
    for (Button* button : {&view_.profileButton, &view_.upperEnergyPanelObject, &view_.leaderboardButton,
                           &view_.settingsButton}) {
        button->setActive(!only);
    }
}

// The plus needs both this flag and the energy bar around it. Matchmaking shows the bar without a
// plus; practice setup allows the plus but hides the bar, so neither is seen.
void TopBar::showWallet(bool shown) {
    view_.upperCoinPanelObject.setActive(shown);
    view_.upperDiamondPanelObject.setActive(shown);
    view_.upperEnergyPlusPanelObject.setActive(shown);
}

}  // namespace tallowby
