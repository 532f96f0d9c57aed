#pragma once

#include "menu/game_manager.h"

namespace tallowby {

/// What happens at the start of every visit, in order.
class MenuStart : public MenuComponent {
public:
    using MenuComponent::MenuComponent;

private:
    void onStart() override;
    void offerAWayOut();
};

}  // namespace tallowby
