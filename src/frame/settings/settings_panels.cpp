/*
 * Assembles the menu's settings page and the innings' popup from the same switches and links, and
 * attaches the behaviours that make them work. The popup's animations are here too, but its owner
 * decides when to play them and when to hide it.
 */
#include "frame/settings/settings_panels.h"

#include "engine/tweens.h"
#include "frame/settings/setting_panel_handler.h"
#include "frame/settings/sound_switches.h"

namespace tallowby {

ScreenFrame& addMenuSettings(Node& panel) {
    auto& page = panel.add<ScreenFrame>(wholeParent(), "SETTINGS", "CloseSettingPanel");
    Node& sheet = page.content().add<Panel>({.size = {1080, 510}});
    sheet.add<Image>({.at = {-255, -118}, .size = {420, 210}}, "ui/logo");
    page.attach<SoundOnOffManager>(SwitchesView(sheet, {-255, 112}));
    page.attach<SettingPanelHandler>(SettingsLinksView::forMenu(sheet, {255, -4}));
    return page;
}

// The header's order of members matters here: the backdrop and the resume button are added to
// SettingPanel, which must exist first.
InningsSettingsView::InningsSettingsView(Node& root, int layer)
    : SettingPanel(
          root.add<Popup>({.name = "SettingPanel", .stretch = stretch::kBoth, .layer = layer, .hidden = true},
                          PopupLook{.size = {560, 540}, .title = "SETTINGS"})),
      closePanel(SettingPanel.add<Button>({.name = "closePanel", .stretch = stretch::kBoth, .layer = -1})),
      resumeButton(SettingPanel.body().add<Button>(
          {.name = "OpenNCloseSettingPanel", .at = {0, 196}, .size = {320, 80}},
          ButtonLook{theme::kGoldButton, "RESUME", "icons/play"})) {
    Node& sheet = SettingPanel.body();
    // Without this a tap on the sheet would reach the backdrop behind it, on layer -1, and close
    // the panel.
    sheet.setBlocksPointer(true);
    SettingPanel.attach<SoundOnOffManager>(SwitchesView(sheet, {0, -104}));
    SettingPanel.attach<SettingPanelHandler>(SettingsLinksView::forInnings(sheet, {0, 52}));
}

void InningsSettingsView::playOpening() const {
    // The panel may be reopened during its closing fade, which has to stop before the opacity is
    // restored or it would go on lowering it.
    SettingPanel.stopTween(tweens::kFade);
    SettingPanel.setOpacity(1);
    SettingPanel.show();
    tweens::popIn(SettingPanel.body());
}

// Leaves the panel active: SettingManager hides it after the same kClosingSeconds. Both tweens run
// unscaled to keep step with that wait in real time, even while the game is frozen.
void InningsSettingsView::playClosing() const {
    tweens::fade(SettingPanel, 0, {.seconds = kClosingSeconds, .ease = Ease::InQuad, .unscaled = true});
    tweens::scale(SettingPanel.body(), 0.8f,
                  {.seconds = kClosingSeconds, .ease = Ease::InBack, .unscaled = true});
}

}  // namespace tallowby
