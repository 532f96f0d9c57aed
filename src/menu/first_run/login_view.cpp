/*
 * Builds the node trees of the login and details panels and keeps references to the parts that
 * other code needs. There is no behaviour here: FTUEManager and DetailsForm connect the buttons,
 * fill the fields and show the panels. Members are initialised in the order of their declaration,
 * and many are created inside an earlier one, so that order has to put parents before children.
 * Decorations that nobody refers to later are added in the constructor bodies.
 */
#include "menu/first_run/login_view.h"

#include "menu/first_run/spotlight.h"
#include "menu/home/main_panel_view.h"
#include "player/displays/profile_widgets.h"
#include "ui/flourish.h"
#include "ui/popup.h"

namespace tallowby {
namespace {

// Shared by the name field, its caption and warning, the country chooser and the Proceed button,
// which keeps the right-hand column aligned. Centred on x = 150, it runs from -80 to 380.
constexpr float kFieldWidth = 460;
constexpr float kAvatarX = -260;

// The panel starts hidden; StartTutorial shows the login panel, and DetailsForm::open the details.
Node& addOverStadium(Node& parent, std::string name) {
    Node& panel = parent.add(wholeParent(std::move(name), true));
    addMenuStadium(panel);
    return panel;
}

InputField& addNameField(Node& sheet) {
    auto& field = sheet.add<InputField>(
        {.name = "playerNameInputFiled", .at = {150, -142}, .size = {kFieldWidth, 62}}, "Type your name");
    // The caption is a child of the field and so moves with it. It is aligned left because the
    // warning about a missing name sits at the right of the same row.
    field.add<Text>({.at = {6, -50}, .size = {kFieldWidth, 28}}, "NAME",
                    theme::kCaption.aligned(Align::Left));
    return field;
}

// One look for both social buttons, on the login panel and on the details sheet, so that they stay
// alike.
ButtonLook socialLook() {
    return {.box = theme::kBlueButton, .label = "SOCIAL LOGIN", .icon = "icons/social", .labelSize = 27};
}

}  // namespace

LoginView::LoginView(Node& parent)
    : loginPanel(addOverStadium(parent, "loginPanel")),
      guestButton(
          loginPanel.add<Button>({.name = "Button_Guest", .at = {0, 150}, .size = {460, 108}, .layer = 1},
                                 ButtonLook{.box = theme::kGoldButton, .label = "PLAY AS GUEST"})),
      socialButton(loginPanel.add<Button>({.name = "Button_Facebook", .at = {0, 268}, .size = {320, 78}},
                                          socialLook())) {
    addLargeLogo(loginPanel);
    // The anchor is a fraction of the button's size: on 460 by 108 the fingertip lands about 428
    // across and 65 down.
    addPointingGlove(guestButton, {.anchor = {0.93f, 0.6f}});
}

// The avatar picker is added to the whole panel rather than to the sheet, so it can cover
// everything on it. The picture and the level star belong to the avatar button's face, and the
// warning to the name field, hidden until Proceed finds no usable name.
DetailsView::DetailsView(Node& parent)
    : detailPanel(addOverStadium(parent, "detailPanel")),
      sheet(detailPanel.add<Popup>(wholeParent(), PopupLook{.size = {860, 570}, .title = "YOUR PLAYER"})
                .body()),
      avatarButton(sheet.add<Button>({.name = "Open_AvatarPanel", .at = {kAvatarX, -66}, .size = {232, 238}},
                                     ButtonLook{.box = theme::kCard})),
      playerImage(avatarButton.face().add<Image>({.name = "playerImage", .at = {0, -3}, .size = {204, 204}})),
      playerXPLevel(addLevelStar(
          avatarButton.face(),
          {.name = "playerXPLevel", .at = {12, 10}, .size = {76, 76}, .anchor = anchor::kTopLeft})),
      playerNameInputFiled(addNameField(sheet)),
      vaildTextObject(playerNameInputFiled.add<Text>(
          {.name = "vaildTextObject", .at = {-6, -50}, .size = {kFieldWidth, 28}, .hidden = true},
          "Please enter a name", theme::kLabel.sized(22).colored(rgb(0xff8a8a)).aligned(Align::Right))),
      side(sheet.add<CountryCityChooser>(
          {.at = {150, 4}, .size = {kFieldWidth, CountryCityChooser::kHeight}})),
      facebookButtonObj(sheet.add<Button>(
          {.name = "LoginFBInDetailsPanel", .at = {kAvatarX + 18, 200}, .size = {290, 76}}, socialLook())),
      proceedButton(sheet.add<Button>({.name = "Button_Proceed", .at = {150, 196}, .size = {kFieldWidth, 92}},
                                      ButtonLook{.box = theme::kGoldButton, .label = "PROCEED"})),
      avatarSelectPanel(detailPanel.add<AvatarPicker>(wholeParent("avatarSelectPanel", true))) {
    // The edit badge sits at the face's lower right corner and needs no member, as nothing changes
    // it later.
    avatarButton.face()
        .add<Panel>({.at = {-14, -16}, .size = {62, 62}, .anchor = anchor::kBottomRight}, theme::kGreenButton)
        .add<Image>({.at = {0, -3}, .size = {36, 36}}, "icons/edit");
    sheet.add<Text>({.at = {kAvatarX, 90}, .size = {260, 28}}, "Tap to change your look", theme::kCaption);
    // Points the newcomer at Proceed, as the login panel's glove does at the guest button.
    addPointingGlove(proceedButton, {.anchor = {0.88f, 0.55f}});
}

}  // namespace tallowby
