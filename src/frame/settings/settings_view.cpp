/*
 * Builds the switches and links of the settings panels and hands back references to their buttons,
 * leaving the clicks to other classes. A switch carries two looks in the same place, of which its
 * user shows one. The links have two layouts: wide labelled rows for the menu, and a single row of
 * icon buttons for the innings. Positions are counted from the point the caller gives, with y
 * growing downwards.
 */
#include "frame/settings/settings_view.h"

namespace tallowby {
namespace {

constexpr Vec2 kRowSize{460, 88};
// Rows are 88 high, so this leaves 12 units between them.
constexpr float kRowPitch = 100;
constexpr Vec2 kTrackSize{140, 56};

Node& addSwitchLook(Button& row, std::string name, bool on) {
    // Mirrors the look about the track's middle: on puts the word at -24 and the knob at 42, off
    // puts them at 24 and -42.
    const float side = on ? 1 : -1;
    BoxStyle style = on ? theme::barFill(theme::kGreen) : theme::kBarTrack;
    style.border = 3;
    style.borderColor = theme::kInk;
    auto& track = row.face().add<Panel>(
        {.name = std::move(name), .at = {-92, -3}, .size = kTrackSize, .anchor = anchor::kRight}, style);
    track.add<Text>({.at = {-24 * side, 0}, .size = {70, 36}}, on ? "ON" : "OFF",
                    theme::kLabel.colored(on ? kWhite : theme::kPale));
    // The knob's edge reaches 42 + 23 = 65 of the track's half width of 70, which keeps it inside
    // the border of 3.
    track.add<Panel>({.at = {42 * side, 0}, .size = {46, 46}},
                     BoxStyle{.top = kWhite, .bottom = theme::kPale, .radius = 23, .shadow = 3});
    return track;
}

}  // namespace

// The key names the nodes and picks the icon: "music" gives musicOnOff, musicOn, musicOff and
// icons/music. Neither look is hidden here; SoundOnOffManager chooses between them when the panel
// is shown.
SwitchView::SwitchView(Node& parent, Vec2 at, const std::string& key, std::string label)
    : button(
          parent.add<Button>({.name = key + "OnOff", .at = at, .size = kRowSize}, ButtonLook{theme::kCard})),
      on(addSwitchLook(button, key + "On", true)),
      off(addSwitchLook(button, key + "Off", false)) {
    button.face().add<Image>({.at = {52, -3}, .size = {52, 52}, .anchor = anchor::kLeft}, "icons/" + key);
    button.face().add<Text>(
        {.at = {96, -3}, .size = {180, 50}, .anchor = anchor::kLeft, .pivot = anchor::kLeft},
        std::move(label), theme::kHeading.aligned(Align::Left));
}

// The rows lie 50 units either side of the point: for {-255, 112}, music is at y 62 and sound at
// 162.
SwitchesView::SwitchesView(Node& parent, Vec2 at)
    : music(parent, at - Vec2{0, kRowPitch / 2}, "music", "Music"),
      sound(parent, at + Vec2{0, kRowPitch / 2}, "sound", "Sound") {}

SettingsLinksView SettingsLinksView::forMenu(Node& parent, Vec2 at) {
    const auto link = [&](const char* name, float row, const BoxStyle& box, const char* label,
                          const char* icon) {
        return &parent.add<Button>({.name = name, .at = at + Vec2{0, 88 * row}, .size = {460, 76}},
                                   ButtonLook{box, label, icon, 28});
    };
    // The two halves share row 0. Their centres are 236 apart, so they leave a gap of 12 and
    // together span 236 + 224 = 460, the width of a full row.
    const auto mailLink = [&](const char* name, float side, const char* label, const char* icon) -> Button& {
        return parent.add<Button>({.name = name, .at = at + Vec2{118 * side, 0}, .size = {224, 76}},
                                  ButtonLook{theme::kBlueButton, label, icon, 24});
    };
    // Login and logout both take row -2, which works because showLoginState shows exactly one of
    // them.
    return {*link("Button_PrivacyPolics", 2, theme::kBlueButton, "PRIVACY POLICY", "icons/shield"),
            mailLink("Button_Support", -1, "SUPPORT", "icons/mail"),
            mailLink("OnClickShare", 1, "FEEDBACK", "icons/edit"),
            *link("Button_Share", -1, theme::kBlueButton, "SHARE THE GAME", "icons/share"),
            link("Button_MoreGames", 1, theme::kBlueButton, "MORE GAMES", "icons/games"),
            link("FBLogin", -2, theme::kGoldButton, "SOCIAL LOGIN", "icons/social"),
            link("FB_Logout", -2, theme::kRedButton, "LOG OUT", "icons/logout")};
}

// The columns put the buttons at x -177, -59, 59 and 177, with 12 units between them. The optional
// links stay null, which SettingPanelHandler tests for.
SettingsLinksView SettingsLinksView::forInnings(Node& parent, Vec2 at) {
    const auto link = [&](const char* name, float column, const char* label, const char* icon) -> Button& {
        auto& button = parent.add<Button>({.name = name, .at = at + Vec2{118 * column, 0}, .size = {106, 68}},
                                          ButtonLook{.box = theme::kBlueButton, .icon = icon});
        button.add<Text>({.at = {0, 52}, .size = {116, 26}}, label, theme::kCaption);
        return button;
    };
    return {link("Button_PrivacyPolics", 1.5f, "Privacy", "icons/shield"),
            link("Button_Support", -0.5f, "Support", "icons/mail"),
            link("OnClickShare", 0.5f, "Feedback", "icons/edit"),
            link("Button_Share", -1.5f, "Share", "icons/share")};
}

}  // namespace tallowby
