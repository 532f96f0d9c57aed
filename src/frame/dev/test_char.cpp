/*
 * Connects a one-row developer screen to the word filter: pressing OK masks the field's text and
 * shows the result. Only a to z spell a word here, so "a silly D-u-c-k" gives "a ***** *-*-*-*".
 */
#include "frame/dev/test_char.h"

#include "frame/bad_words.h"

namespace tallowby {

TestChar::TestChar(Node& root)
    : Behaviour(root),
      screen_(root.add<TestScreen>(testScreenPlace("TestChar"), "Word masking", 1)),
      row_(screen_.addRow("InputField", "Try \"a silly D-u-c-k\"", "Button_OK", "OK", "resultTest")) {
    listen(row_.button.clicked, [this] { Button_OK(); });
}

void TestChar::Button_OK() {
    row_.result.setText(CheckMessage(row_.field.text(), {"duck", "silly", "sledge"}));
}

std::string TestChar::CheckMessage(std::string_view message, const std::vector<std::string>& censuredWord) {
    return maskBadWords(message, censuredWord, IsValidCharacter);
}

}  // namespace tallowby
