/*
 * Lays buttons out in a row around the node's middle. Adding, showing or hiding one calls arrange,
 * which measures the places first and positions the buttons in a second pass.
 */
#include "ui/button_row.h"

#include <algorithm>

namespace tallowby {
namespace {

/// Keeps the row in step with one of its buttons.
class RowMember : public Behaviour {
public:
    RowMember(Node& button, ButtonRow& row) : Behaviour(button), row_(row) {}

private:
    void onShow() override { row_.arrange(); }
    void onHide() override { row_.arrange(); }

    ButtonRow& row_;
};

// Hidden buttons do not count, so a place with none shown is 0 wide and arrange skips it together
// with its gap.
float widthOf(const std::vector<Button*>& alternatives) {
    float width = 0;
    for (const Button* button : alternatives) {
        if (button->isActive()) width = std::max(width, button->size().x);
    }
    return width;
}

}  // namespace

Button& ButtonRow::addButton(int place, std::string name, float width, const ButtonLook& look) {
    auto& button = add<Button>({.name = std::move(name), .size = {width, size().y}}, look);
    places_[place].push_back(&button);
    button.attach<RowMember>(*this);
    arrange();
    return button;
}

void ButtonRow::arrange() {
    float total = 0;
    int used = 0;
    for (const auto& [place, alternatives] : places_) {
        const float width = widthOf(alternatives);
        total += width;
        used += width > 0;
    }
    // Widths of 100 and 60 with a gap of 20 make 180, so the row starts at -90 and the centres
    // fall at -40 and 60.
    float left = -(total + gap_ * std::max(0, used - 1)) / 2;
    for (const auto& [place, alternatives] : places_) {
        const float width = widthOf(alternatives);
        if (width == 0) continue;
        // Hidden alternatives are moved too and share the same centre.
        for (Button* button : alternatives) button->setPosition({left + width / 2, 0});
        left += width + gap_;
    }
}

}  // namespace tallowby
