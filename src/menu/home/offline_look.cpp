/*
 * Sorts the menu's network-dependent nodes into the offline mode's lists and builds what stands in
 * for them. Nothing is switched here: the badges and the notice start hidden and are handed over
 * with the rest. It needs the main panel and the top bar built, and one call per menu, since
 * another would add a second set of badges and a second notice.
 */
#include "menu/home/offline_look.h"

#include "frame/offline_mode.h"
#include "menu/home/main_panel.h"
#include "menu/shell/top_bar.h"

namespace tallowby {
namespace {

Node& addNoNetworkBadge(Node& button) {
    Panel& badge = button.add<Panel>(
        {.at = {-22, 12}, .size = {52, 52}, .anchor = anchor::kTopRight, .layer = 1, .hidden = true},
        theme::kPill);
    badge.add<Image>({.size = {36, 36}}, "icons/no_network");
    return badge;
}

// Added beside the slot panel rather than inside it, because that panel goes on the invisible list
// and would take the notice with it. A slot panel 640 wide gives a notice of 610.
Panel& addOfflineNotice(const Node& slotPanel) {
    Panel& notice = slotPanel.parent()->add<Panel>({.at = slotPanel.position() - Vec2{0, 10},
                                                    .size = {slotPanel.size().x - 30, 116},
                                                    .anchor = anchor::kBottom,
                                                    .pivot = anchor::kBottom,
                                                    .hidden = true},
                                                   theme::kPill);
    notice.add<Text>({.at = {-122, -22}, .size = {310, 36}}, "You are offline",
                     theme::kHeading.sized(29).aligned(Align::Left));
    notice.add<Text>({.at = {-122, 22}, .size = {310, 50}}, "Connect for Challenges, matches and kit bags.",
                     theme::kCaption.aligned(Align::Left).wrapped());
    return notice;
}

}  // namespace

void registerOfflineLists(GameManager& menu) {
    OffineScenarioSystem& offline = OffineScenarioSystem::instance();
    const MainPanelView& main = menu.mainPanel().view();
    const TopBarView& bar = menu.topBar().view();

    // Practice is left out because its setup opens without a network check, unlike the other two.
    for (Button* mode : {&main.challengeButton, &main.multiplayerButton}) {
        offline.deactiveObjects.emplace_back(*mode);
        offline.blurObjects.emplace_back(addNoNetworkBadge(*mode));
    }
    offline.deactiveObjects.emplace_back(bar.leaderboardButton);
    offline.invisibleObjects.emplace_back(main.slotPanel);
    // The parent goes on the list, so that whatever surrounds the count goes with the number.
    offline.invisibleObjects.emplace_back(*main.txtOnlinePlayersCount.parent());

    Panel& notice = addOfflineNotice(main.slotPanel);
    offline.blurObjects.emplace_back(notice);
    offline.setConnectButton(notice.add<Button>(
        {.name = "ConnectButton", .at = {168, 0}, .size = {236, 78}},
        ButtonLook{.box = theme::kGoldButton, .label = "CONNECT", .icon = "icons/wifi", .labelSize = 28}));
}

}  // namespace tallowby
