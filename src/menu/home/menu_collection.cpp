/*
 * Builds the menu's bag and bat screens at construction and joins each to the rest of the menu.
 * Their nodes go under panels and layers that the stage, the main panel and the pre-game panel
 * own, so those have to exist first. After that it works through callbacks: clicks and signals go
 * on to the launch code or the top bar, and each overlay tells the back key how to close it.
 */
#include "menu/home/menu_collection.h"

#include <algorithm>

#include "collection/dev/batcard_ratio.h"
#include "collection/reveal/bag_open_n_reward_manager.h"
#include "collection/screen/assign_bat_data_in_add_power_panel.h"
#include "collection/screen/bats_n_gloves_system.h"
#include "collection/slots/bag_data.h"
#include "engine/app.h"
#include "menu/home/main_panel.h"
#include "menu/launch/mode_launch.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/shell/back_key.h"
#include "menu/shell/top_bar.h"

namespace tallowby {

MenuCollection::MenuCollection(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    addSlots();
    addReveal();
    addBatScreens();
    if (app().isDev()) addDeveloperSheet();
}

// `slots` is a local, so both handlers keep their own copy of it. One slot with its details open
// is enough for the overlay to count as open, while closing goes to every slot.
void MenuCollection::addSlots() {
    const auto slots =
        addBagSlots(menu_.mainPanel().view().slotPanel, menu_.stage().layer(MenuLayer::Sheets));
    menu_.backKey().serve(
        MenuOverlay::BagDetails, [slots] { return std::ranges::any_of(slots, &BagData::showsDetails); },
        [slots] { std::ranges::for_each(slots, &BagData::Close_DetailsPanel); });
}

void MenuCollection::addReveal() {
    // Beneath the top bar, whose counters its coins and diamonds fly to.
    Node& bagOpenPanel = menu_.stage().layer(MenuLayer::PreGame).add(wholeParent("bagOpenPanel", true));
    auto& reveal = bagOpenPanel.attach<BagOpenNRewardManager>();
    listen(reveal.shownChanged, [this](bool shown) { menu_.topBar().showOnlyWallet(shown); });
    // Back is refused until the reveal is done, so that key can't leave a bag halfway; after that
    // it closes the panel.
    menu_.backKey().serve(MenuOverlay::BagOpen, bagOpenPanel,
                          [&reveal] { reveal.isDone() ? reveal.Close_BagOpenPanel() : BackKey::refuse(); });
}

void MenuCollection::addBatScreens() {
    auto& collection = menu_.stage().panel(MenuPanel::Bats).attach<BatsNGlovesSystem>();
    listen(collection.backButton().clicked, [this] { menu_.launch().Close_BatNGlovesUpdatePanel(); });

    PreGamePanel& preGame = menu_.preGame();
    auto& batPanel = preGame.view().batArea.attach<AssignBatDataInAddPowerPanel>(
        preGame.playButton(PreGameKind::Challenge), menu_.topBar().view().currentEnergyText);
    // Listens to the bat panel's own signal rather than to the play button it was given, because
    // the launch takes the energy as already paid.
    listen(batPanel.Button_Play_Challenge, [this] { menu_.launch().Button_Play_Challenge(); });
}

void MenuCollection::addDeveloperSheet() {
    Popup& sheet =
        menu_.stage()
            .layer(MenuLayer::Sheets)
            .add<Popup>(wholeParent("BatcardRatio", true),
                        PopupLook{.size = BatcardRatioView::kSize, .closeButton = "CloseBatcardRatio"});
    sheet.body().attach<BatcardRatio>();
    // A child of the slot panel, so it disappears with the slots when that panel is hidden.
    Button& opener = menu_.mainPanel().view().slotPanel.add<Button>(
        {.name = "OpenBatcardRatio", .at = {-50, -44}, .size = {100, 52}, .anchor = anchor::kTopRight},
        ButtonLook{.box = theme::kRedButton, .label = "BAGS"});
    listen(opener.clicked, [&sheet] { sheet.show(); });
    listen(sheet.closeButton().clicked, [&sheet] { sheet.hide(); });
    menu_.backKey().serve(MenuOverlay::BagOdds, sheet, [&sheet] { sheet.hide(); });
}

}  // namespace tallowby
