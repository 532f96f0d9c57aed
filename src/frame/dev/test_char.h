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

    static bool IsValidCharacter(char32_t c) { return c >= U'a' && c <= U'z'; }
    static std::string CheckMessage(std::string_view message, const std::vector<std::string>& censuredWord);

private:
    TestScreen& screen_;
    TestScreen::Row row_;
};

}  // namespace tallowby
