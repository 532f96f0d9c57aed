#pragma once

#include "menu/launch/practice_setup_view.h"

namespace tallowby {

/// Marks the player's own country in a grid of countries, a moment after its node is shown.
class SetCountrySelection : public Behaviour {
public:
    SetCountrySelection(Node& node, std::vector<Choice> countries);

private:
    void onShow() override;
    void markOwnCountry() const;

    std::vector<Choice> countries_;
    JobHandle marking_;
};

}  // namespace tallowby
