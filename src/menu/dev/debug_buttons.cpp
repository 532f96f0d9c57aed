/*
 * Builds a developer's page in the menu's Spare panel, with a DEV button on the Main panel to open
 * it. The constructor adds one button after another, and add works out each position from the
 * number already there, so the order of the calls is the layout. The actions change the wallet
 * through EconomyManager, open test screens, or delete the account or the local data.
 */
#include "menu/dev/debug_buttons.h"

#include "contracts/request_entry.h"
#include "engine/app.h"
#include "engine/tweens.h"
#include "frame/dev/test_char.h"
#include "menu/popups/quit_prompt.h"
#include "menu/shell/navigation.h"
#include "player/clocks/reward_manager.h"
#include "player/panels/encrypt_text.h"
#include "player/record/local_wipe.h"
#include "player/wallet/economy_manager.h"
#include "ui/screen_frame.h"

namespace tallowby {
namespace {

constexpr double kQuitDelaySeconds = 2;
constexpr int kColumns = 4;
constexpr Vec2 kCell{306, 104};

EconomyManager& wallet() {
    return EconomyManager::instance();
}

// Spends the supplies amount and pops the icon in when the wallet can pay; otherwise it asks the
// menu for the refill popup and leaves the icon alone.
void ReduceEnergy(Node& followEnergy) {
    if (!wallet().ReduceEnergy(RewardManager::SUPPLIES_REWARD)) {
        return menuRequests().Button_OpenEnergyFillPopup.raise();
    }
    followEnergy.show();
    tweens::popIn(followEnergy);
}

Node& addEnergyIcon(Node& parent) {
    return parent.add<Image>(
        {.name = "followEnergy", .at = {0, -90}, .size = {96, 96}, .anchor = anchor::kBottom, .hidden = true},
        "icons/energy");
}

// The listener owns both subscriptions, and the node returned is the frame's content, where the
// buttons go.
Node& addPage(GameManager& menu, Owner& listener) {
    Button& opener =
        menu.stage()
            .panel(MenuPanel::Main)
            .add<Button>(
                {.name = "OpenDebugPanel", .at = {-250, 120}, .size = {84, 52}, .anchor = anchor::kTop},
                ButtonLook{.box = theme::kRedButton, .label = "DEV"});
    auto& frame =
        menu.stage().panel(MenuPanel::Spare).add<ScreenFrame>(wholeParent(), "DEVELOPER", "GotoMainMenu");
    // The settings' state, so that the back key leads home.
    listener.listen(opener.clicked,
                    [&menu] { menu.navigation().open(MenuPanel::Spare, MenuState::Settings); });
    listener.listen(frame.backButton().clicked, [&menu] { menu.navigation().GotoMainMenu(); });
    return frame.content();
}

}  // namespace

// addPage receives this object while page_ is still being initialised. That works because it uses
// just the base part, which is complete by then.
DebugButtons::DebugButtons(Node& root, GameManager& menu)
    : MenuComponent(root, menu), page_(addPage(menu, *this)) {
    add("AddXp2", "+50 XP", [] { wallet().AddXp(50); });
    add("AddCoins", "+100 coins", [] { wallet().AddCoins(100); });
    add("ReduceCoins", "-100 coins", [] { wallet().TempReduceCoins(100); });
    add("AddDiamonds", "+10000 diamonds", [] { wallet().AddDiamonds(10000); });
    add("ReduceDiamonds", "-1000 diamonds", [] { wallet().TempReduceDiamonds(1000); });
    add("ReduceEnergyTest", "-1 energy", [] {
        logDebug("{}", wallet().ReduceEnergy(1) ? "Energy is reduce" : "Not enough Energy to reduce");
    });
    // The icon hangs from the page's parent because a child of the page itself would be counted by
    // add and take up a cell of the grid.
    Node& followEnergy = addEnergyIcon(*page_.parent());
    add("ReduceEnergy", "Spend or refill", [&followEnergy] { ReduceEnergy(followEnergy); });
    add("ClearDataFromServer", "Delete account", [this] { ClearDataFromServer(); });
    add("ClearLoacalData", "Wipe this device", [this] { ClearLoacalData(); });
    // The capture attaches the screen once, when the button is made; a press merely opens it. The
    // next button does the same.
    add("TestChar", "Word masking", [&screen = root.attach<TestChar>()] { screen.open(); });
    add("EncryptText", "Coded numbers", [&screen = root.attach<EncryptText>()] { screen.open(); });
    // The menu can ask for the same wipe through a request, without the button.
    listen(menuRequests().ClearLoacalData, [this] { ClearLoacalData(); });
}

void DebugButtons::add(std::string name, std::string label, Callback action) {
    // The count is taken before the new button is added, so the first button on an empty page gets
    // index 0.
    const int index = static_cast<int>(page_.children().size());
    // Integer division and remainder give row and column, and the half cell moves the point to the
    // cell's middle. Index 5 is column 1, row 1, so the cell is (1.5, 1.5) and the position (459,
    // 156).
    const Vec2 cell{static_cast<float>(index % kColumns) + 0.5f, static_cast<float>(index / kColumns) + 0.5f};
    Button& button =
        page_.add<Button>({.name = std::move(name),
                           .at = cell * kCell,
                           .size = kCell - Vec2{18, 18},
                           .anchor = anchor::kTopLeft},
                          ButtonLook{.box = theme::kBlueButton, .label = std::move(label), .labelSize = 28});
    listen(button.clicked, std::move(action));
}

void DebugButtons::ClearDataFromServer() {
    menuRequests().Active_LoadingPanel.raise();
    addHttpRequest(HTTP_STATE::DELETE_PROFILE_API_DEBUG);
}

void DebugButtons::ClearLoacalData() {
    wipeLocalData();
    // The wipe has already run by now; the game quits two seconds later.
    after(kQuitDelaySeconds, Quit);
}

}  // namespace tallowby
