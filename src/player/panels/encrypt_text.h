#pragma once

#include "frame/dev/test_screen.h"

namespace tallowby {

/// The developer's screen for coding and decoding numbers by hand.
class EncryptText : public Behaviour {
public:
    explicit EncryptText(Node& root);

    void open() { screen_.show(); }

private:
    void EncryptTextFunction();
    void DecryptTextFunction();

    TestScreen& screen_;
    TestScreen::Row encrypt_;
    TestScreen::Row decrypt_;
};

}  // namespace tallowby
