#pragma once

#include "ui/popup.h"

namespace tallowby {

struct UpdatePromptView {
    UpdatePromptView(Node& panel, bool closable);

    Popup& popup;
    Text& textMessage;
    Button& btnUpdate;
};

/// What both update prompts share. Each fills the menu panel that it is attached to.
class UpdatePrompt : public Behaviour {
public:
    void ClosePanel();

    /// The panel has hidden itself, and the menu needs another.
    Event<> closed;

protected:
    UpdatePrompt(Node& panel, bool closable) : Behaviour(panel), view_(LoadReferences(panel, closable)) {}

    static UpdatePromptView LoadReferences(Node& panel, bool closable) { return {panel, closable}; }
    void UpdateGame();

    UpdatePromptView view_;

private:
    void onShow() override;
};

/// Offers the update.
class UIUpdatePanel : public UpdatePrompt {
public:
    explicit UIUpdatePanel(Node& panel) : UpdatePrompt(panel, true) { AddListeners(); }

private:
    void AddListeners();
};

/// Demands it, and cannot be left.
class UIForceUpdatePanel : public UpdatePrompt {
public:
    explicit UIForceUpdatePanel(Node& panel) : UpdatePrompt(panel, false) { AddListeners(); }

private:
    void AddListeners();
};

}  // namespace tallowby
