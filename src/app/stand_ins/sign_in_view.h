#pragma once

#include "ui/input_field.h"
#include "ui/popup.h"

namespace tallowby {

/// The dialog that asks for a test account's name.
struct SignInView {
    explicit SignInView(Node& parent);

    void open();
    void askForName();

    Popup& dialog;
    InputField& nameField;
    Text& hintText;
    Button& cancelButton;
    Button& signInButton;
};

}  // namespace tallowby
