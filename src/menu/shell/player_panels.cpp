/*
 * Attaches the profile page and the update prompts to panels that the stage has already made. Each
 * gets its way back to the main menu and its answer to the back key. The two pickers of the
 * profile page are overlays of their own, so the key closes a picker before it leaves the page.
 */
#include "menu/shell/player_panels.h"

#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "player/panels/profile_panel.h"
#include "player/panels/update_prompts.h"

namespace tallowby {

PlayerPanels::PlayerPanels(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    addProfile();
    addUpdatePrompts();
}

void PlayerPanels::addProfile() {
    const MenuStage& stage = menu_.stage();
    auto& profile = stage.panel(MenuPanel::Profile).attach<ProfilePanel>(stage.layer(MenuLayer::Sheets));
    listen(profile.backButton().clicked, [this] { menu_.navigation().GotoMainMenu(); });

    BackKey& backKey = menu_.backKey();
    backKey.serve(MenuOverlay::Avatar, profile.AvatarPanel(), [&profile] { profile.CloseAvatarPanel(); });
    backKey.serve(MenuOverlay::Country, profile.Country_n_CityPanel(),
                  [&profile] { profile.Country_n_CityPanel().hide(); });
}

void PlayerPanels::addUpdatePrompts() {
    Node& updatePanel = menu_.stage().panel(MenuPanel::SoftUpdate);
    const auto goHome = [this] { menu_.navigation().GotoMainMenu(); };
    listen(updatePanel.attach<UIUpdatePanel>().closed, goHome);
    // The panel itself counts as an overlay, so its handler is found before any handler for the
    // menu state.
    menu_.backKey().serve(MenuOverlay::SoftUpdate, updatePanel, goHome);

    Node& updateForcePanel = menu_.stage().panel(MenuPanel::ForcedUpdate);
    listen(updateForcePanel.attach<UIForceUpdatePanel>().closed, goHome);
    // The back key cannot dismiss this prompt; here only its `closed` event leads home.
    menu_.backKey().serve(MenuOverlay::ForcedUpdate, updateForcePanel, BackKey::refuse);
}

}  // namespace tallowby
