/*
 * Wires three popups on the notices layer to the requests that open them and the buttons that
 * close them. The not-enough and more-games popups also register with the back key. Opening any of
 * the three plays the same sound, through the popup's own event.
 */
#include "menu/popups/menu_notices.h"

#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/open_address.h"
#include "menu/shell/back_key.h"

namespace tallowby {

MenuNotices::MenuNotices(Node& root, GameManager& menu)
    : MenuComponent(root, menu),
      moreGames_(menu.stage().layer(MenuLayer::Notices)),
      notEnough_(menu.stage().layer(MenuLayer::Notices)),
      badWord_(menu.stage().layer(MenuLayer::Notices)) {
    Popup& notEnough = notEnough_.notEnoughPopup;
    listen(menuRequests().OpenNotEnoughPopup, [this](Currency currency) { OpenNotEnoughPopup(currency); });
    listen(notEnough_.okButton.clicked, [this] { Button_CancelNotEnoughCoin(); });
    menu.backKey().serve(MenuOverlay::NotEnough, notEnough, [&notEnough] { notEnough.hide(); });

    Popup& moreGames = moreGames_.moreGamesPanel;
    const auto DeActive_moreGamesPanel = [&moreGames] { moreGames.hide(); };
    listen(menuRequests().Active_moreGamesPanel, [&moreGames] { moreGames.show(); });
    listen(moreGames.closeButton().clicked, DeActive_moreGamesPanel);
    menu.backKey().serve(MenuOverlay::MoreGames, moreGames, DeActive_moreGamesPanel);
    for (std::size_t i = 0; i < moreGames_.icons.size(); ++i) {
        // The index is copied, since the loop variable is gone by the time an icon is clicked.
        listen(moreGames_.icons[i]->clicked, [this, i] { Button_GameIcon(i); });
    }

    Popup& badWord = badWord_.badWordPopuppanel;
    listen(menuRequests().badWordPopuppanel, [&badWord] { badWord.show(); });
    listen(badWord_.okButton.clicked, [&badWord] { badWord.hide(); });

    for (Popup* popup : {&notEnough, &moreGames, &badWord}) listen(popup->opened, PopupSound);
}

void MenuNotices::OpenNotEnoughPopup(Currency currency) {
    // Both messages occupy the same spot in one popup, so both are set on each call; otherwise the
    // previous currency's message would stay.
    notEnough_.notEnoughCoinsObject.setActive(currency == Currency::Coins);
    notEnough_.notEnoughDiamondsObject.setActive(currency == Currency::Diamonds);
    notEnough_.notEnoughPopup.show();
}

void MenuNotices::Button_CancelNotEnoughCoin() {
    playClick();
    notEnough_.notEnoughPopup.hide();
}

void MenuNotices::Button_GameIcon(std::size_t numberApp) {
    const std::vector<std::string> moreGameslinkStrings = settings().texts("addresses.moreGames");
    // Icons and addresses pair up by index. With two addresses, icon 2 does nothing, because 2 < 2
    // is false.
    if (numberApp < moreGameslinkStrings.size()) start(openWebPage(moreGameslinkStrings[numberApp]));
}

}  // namespace tallowby
