#pragma once

#include <vector>

#include "ui/button.h"

namespace tallowby {

/// Shows one option, and a list of all when clicked. Option N of the list is named "<name>:N".
class DropDown : public Button {
public:
    struct Option {
        std::string text;
        Picture icon{};
    };

    DropDown(const Place& place, std::vector<Option> options);

    int value() const { return value_; }
    /// Clamped to the options. Raises nothing.
    void setValue(int value);
    std::string caption() const override { return shownText_.text(); }

    /// The player has picked another option.
    Event<int> changed;

private:
    void onHide() override { closeList(); }
    void openList();
    void addRow(Node& list, int index);
    void closeList();

    std::vector<Option> options_;
    int value_ = 0;
    Image& shownIcon_;
    Text& shownText_;
    Ref<Node> list_;
};

}  // namespace tallowby
