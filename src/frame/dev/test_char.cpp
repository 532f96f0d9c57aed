#include "frame/dev/test_char.h"

namespace tallowby {
namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool maskFirstOccurrences(std::string& letters, const std::vector<std::string>& words) {
    bool changed = false;
    for (const std::string& word : words) {
        if (word.empty() || word.find('*') != std::string::npos) continue;
        const std::size_t at = letters.find(word);
        if (at == std::string::npos) continue;
        letters.replace(at, word.size(), word.size(), '*');
        changed = true;
    }
    return changed;
}

}  // namespace

TestChar::TestChar(Node& root)
    : Behaviour(root),
      screen_(root.add<TestScreen>(testScreenPlace("TestChar"), "Word masking", 1)),
      row_(screen_.addRow("InputField", "Try \"a silly D-u-c-k\"", "Button_OK", "OK", "resultTest")) {
    listen(row_.button.clicked, [this] { Button_OK(); });
}

void TestChar::Button_OK() {
    row_.result.setText(CheckMessage(row_.field.text(), {"duck", "silly", "sledge"}));
}

std::string TestChar::CheckMessage(std::string message, const std::vector<std::string>& censuredWord) {
    std::string letters;
    for (const char c : message) {
        if (IsValidCharacter(lowered(c))) letters += lowered(c);
    }
    while (maskFirstOccurrences(letters, censuredWord)) {
    }
    std::size_t next = 0;
    for (char& c : message) {
        if (IsValidCharacter(lowered(c)) && letters[next++] == '*') c = '*';
    }
    return message;
}

}  // namespace tallowby
