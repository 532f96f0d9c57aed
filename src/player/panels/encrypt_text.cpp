/*
 * Wires two rows of a test screen, one turning a typed number into its coded text and the other
 * turning coded text back. Each button reads its own row's field and writes to that row's result.
 */
#include "player/panels/encrypt_text.h"

#include "platform/text.h"
#include "player/record/coded_number.h"

namespace tallowby {

EncryptText::EncryptText(Node& root)
    : Behaviour(root),
      screen_(root.add<TestScreen>(testScreenPlace("EncryptText"), "Coded numbers", 2)),
      encrypt_(screen_.addRow("encryptInput", "A number", "EncryptTextFunction", "Code", "encryptText")),
      decrypt_(
          screen_.addRow("decryptInput", "A coded number", "DecryptTextFunction", "Decode", "decryptText")) {
    listen(encrypt_.button.clicked, [this] { EncryptTextFunction(); });
    listen(decrypt_.button.clicked, [this] { DecryptTextFunction(); });
}

void EncryptText::EncryptTextFunction() {
    const auto number = parseInt(encrypt_.field.text());
    // Text that does not parse as an integer yields an empty optional and gets the message
    // instead.
    encrypt_.result.setText(number ? Encrypt_DecryptData::setEncryptValue(*number) : "Not a number");
}

void EncryptText::DecryptTextFunction() {
    try {
        decrypt_.result.setNumber(Encrypt_DecryptData::getDecryptValue(decrypt_.field.text()));
    } catch (const std::runtime_error&) {
        // Decoding reports bad input by throwing, and the catch keeps a typing mistake from
        // leaving the click handler.
        decrypt_.result.setText("Not a coded number");
    }
}

}  // namespace tallowby
