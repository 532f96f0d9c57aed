#pragma once

#include "menu/game_manager.h"
#include "menu/shell/top_bar_view.h"

namespace tallowby {

/// Keeps the top bar's figures current, and shows the parts of it that each panel wants.
class TopBar : public MenuComponent {
public:
    TopBar(Node& root, GameManager& menu);

    void showVariant(int variant);
    /// The coin bar, the diamond bar and the energy-plus button.
    void showWallet(bool shown);
    /// For the bag reveal, which pays into the wallet and must not be left by a button of the bar.
    void showOnlyWallet(bool only);
    const TopBarView& view() const { return view_; }

private:
    void suit(MenuPanel panel);

    TopBarView view_;
};

}  // namespace tallowby
