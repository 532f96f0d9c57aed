#pragma once

#include "ui/button.h"

namespace tallowby {

/// The hint beside the lobby screen's title. Unless it is tapped, it asks for attention once more
/// after a few seconds.
class ReBackPowerInfoCard : public Behaviour {
public:
    explicit ReBackPowerInfoCard(Node& header);

    void ClickOnButton() { StartGameTimer.cancel(); }

private:
    void onShow() override;
    void onHide() override { StartGameTimer.cancel(); }

    Button& card_;
    JobHandle StartGameTimer;
};

}  // namespace tallowby
