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
    /// A match that this game could not see end is settled by the verdict in the profile.
    void settleMatchOnRecord();
};

}  // namespace tallowby
