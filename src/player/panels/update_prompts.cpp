/*
 * Handles the update prompts: the message is read again at each showing, and the update button
 * opens the configured page. The optional prompt can close itself and tell the menu, while the
 * forced one stays up.
 */
#include "player/panels/update_prompts.h"

#include "engine/app.h"
#include "frame/open_address.h"
#include "player/config/json_data_handler.h"

namespace tallowby {

void UpdatePrompt::onShow() {
    view_.textMessage.setText(JsonDataHandler::instance().GetUpdateData().message);
}

void UpdatePrompt::ClosePanel() {
    // Hidden before the event, so a listener can show another panel at once.
    node().hide();
    closed.raise();
}

void UpdatePrompt::UpdateGame() {
    start(openWebPage(JsonDataHandler::instance().GetUpdateData().url));
}

void UIUpdatePanel::AddListeners() {
    listen(view_.popup.closeButton().clicked, [this] { ClosePanel(); });
    listen(view_.btnUpdate.clicked, [this] {
        ClosePanel();
        UpdateGame();
    });
}

void UIForceUpdatePanel::AddListeners() {
    // No ClosePanel() here: the prompt is still in place when the player returns from the web
    // page.
    listen(view_.btnUpdate.clicked, [this] { UpdateGame(); });
}

}  // namespace tallowby
