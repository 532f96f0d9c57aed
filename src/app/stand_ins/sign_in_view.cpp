/*
 * Lays out the sign-in dialog and handles its two states, freshly opened and asking again for a
 * name. It makes no decisions: the owner listens to the buttons and the field, and chooses when to
 * open, prompt or hide.
 */
#include "app/stand_ins/sign_in_view.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

// Returns the dialog with its fixed note already in place, so that the constructor only has to add
// the parts it keeps references to.
Popup& addDialog(Node& parent) {
    Popup& dialog = parent.add<Popup>(wholeParent("TestAccountDialog", true),
                                      PopupLook{.size = {720, 480}, .title = "SOCIAL LOGIN"});
    Panel& note = dialog.body().add<Panel>({.at = {0, -98}, .size = {640, 160}}, theme::kWell);
    note.add<Image>({.at = {-240, 0}, .size = {104, 104}}, "icons/social");
    note.add<Text>({.at = {66, -46}, .size = {470, 40}}, "Sign in with a test account",
                   theme::kNumber.sized(30).aligned(Align::Left));
    note.add<Text>({.at = {66, 22}, .size = {470, 92}},
                   "No real social network is behind this. Pick any name: the same name is the same "
                   "account on every device.",
                   theme::kBody.sized(22).aligned(Align::Left));
    return dialog;
}

}  // namespace

// The dialog must be initialised first, since the other members are built inside its body. The
// buttons, 310 wide at -165 and 165, span -320 to 320 and so line up with the 640-wide field, with
// a gap of 20 between them.
SignInView::SignInView(Node& parent)
    : dialog(addDialog(parent)),
      nameField(dialog.body().add<InputField>({.name = "testAccountName", .at = {0, 38}, .size = {640, 68}},
                                              "Account name")),
      hintText(dialog.body().add<Text>({.name = "testAccountHint", .at = {0, 94}, .size = {640, 30}},
                                       "Type a name first", theme::kLabel.colored(theme::kGold))),
      cancelButton(
          dialog.body().add<Button>({.name = "CancelTestAccount", .at = {-165, 162}, .size = {310, 80}},
                                    ButtonLook{theme::kBlueButton, "CANCEL"})),
      signInButton(
          dialog.body().add<Button>({.name = "SignInTestAccount", .at = {165, 162}, .size = {310, 80}},
                                    ButtonLook{theme::kGoldButton, "SIGN IN"})) {}

// Clears what an earlier attempt left behind, both the hint and the typed name, before giving the
// field the focus.
void SignInView::open() {
    hintText.hide();
    dialog.show();
    nameField.setText("");
    nameField.focus();
}

// The dialog stays open, and the focus returns to the field so that the player can type straight
// away.
void SignInView::askForName() {
    hintText.show();
    tweens::popIn(hintText);
    nameField.focus();
}

}  // namespace tallowby
