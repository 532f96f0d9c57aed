#pragma once

#include <string>
#include <vector>

#include "frame/dev/test_screen.h"

namespace tallowby {

/// The developer's screen for trying out the masking of words across spaces and punctuation.
class TestChar : public Behaviour {
public:
    explicit TestChar(Node& root);

    void open() { screen_.show(); }
    void Button_OK();

    static bool IsValidCharacter(char c) { return c >= 'a' && c <= 'z'; }
    /// The words are in lower case.
    static std::string CheckMessage(std::string message, const std::vector<std::string>& censuredWord);

private:
    TestScreen& screen_;
    TestScreen::Row row_;
};

}  // namespace tallowby
