#pragma once

#include "ui/input_field.h"
#include "ui/popup.h"

namespace tallowby {

/// A developer's popup of rows, each a field, a button and the result of pressing it.
class TestScreen : public Popup {
public:
    struct Row {
        InputField& field;
        Button& button;
        Text& result;
    };

    /// The close button is named "Close" followed by the screen's name.
    TestScreen(const Place& place, std::string title, int rows);

    Row addRow(std::string fieldName, std::string hint, std::string buttonName, std::string label,
               std::string resultName);

private:
    int rowsAdded_ = 0;
};

/// A hidden place for a test screen, above the menu's own popups.
Place testScreenPlace(std::string name);

}  // namespace tallowby
