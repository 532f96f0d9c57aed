#pragma once

#include "ui/popup.h"

namespace tallowby {

enum class EnergyPopupKind {
    /// Diamonds at the server's price, or a rewarded video; both need the network and are logged.
    Menu,
    /// The same, with its own not-enough notice, and only the video is logged.
    Challenge,
    /// One energy or a full refill, for coins.
    Practice,
    /// Ten diamonds, or one energy for nothing: a match cannot wait for a video.
    Match,
};

/// One way of getting energy: a card with a button, and the button's greyed twin for when energy is full.
struct EnergyOffer {
    void setPrice(int price) const;
    void showFull(bool isFull) const;

    Button& button;
    Button& blurButton;
    /// Shows through where the button is hidden.
    Text& unavailableText;
};

struct EnergyPopupView {
    EnergyPopupView(Node& parent, EnergyPopupKind kind, int layer);

    void showEnergy(int energy, int maxEnergy);
    void playAddedEnergy(int amount);
    void showFullNotice();

    Popup& popup;
    Text& currentEnergyText;
    Text& currentEnergyTimeText;
    ProgressBar& energyBar;
    EnergyOffer paidOffer;
    EnergyOffer secondOffer;
    Text& moveAddEnergy;
    Panel& toastMessage;
    Popup& notEnoughPopup;
    Button& cancelButton;
    /// Practice only.
    Button& freeCoinsButton;
};

}  // namespace tallowby
