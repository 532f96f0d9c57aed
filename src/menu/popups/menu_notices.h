#pragma once

#include "menu/game_manager.h"
#include "menu/popups/notice_views.h"

namespace tallowby {

/// The small popups that lower layers ask for: not enough, more games, and the bad-word notice.
class MenuNotices : public MenuComponent {
public:
    MenuNotices(Node& root, GameManager& menu);

private:
    void OpenNotEnoughPopup(Currency currency);
    void Button_CancelNotEnoughCoin();
    void Button_GameIcon(std::size_t numberApp);

    MoreGamesView moreGames_;
    NotEnoughView notEnough_;
    BadWordView badWord_;
};

}  // namespace tallowby
