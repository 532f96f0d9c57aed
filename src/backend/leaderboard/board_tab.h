#pragma once

#include "ui/button.h"

namespace tallowby {

/// A button that picks one of several boards. The chosen one is lit and cannot be pressed.
class BoardTab : public Button {
public:
    BoardTab(const Place& place, std::string label, std::string icon)
        : Button(place, {.box = kResting,
                         .label = std::move(label),
                         .icon = std::move(icon),
                         .greysWhenDisabled = false}) {}

    void setChosen(bool chosen) {
        setInteractable(!chosen);
        face().setStyle(chosen ? theme::kBlueButton : kResting);
        label().setTint(chosen ? kWhite : theme::kPale);
    }

private:
    static constexpr BoxStyle kResting = theme::button(rgb(0x22409f), rgb(0x182f80), rgb(0x0f1f5c));
};

}  // namespace tallowby
