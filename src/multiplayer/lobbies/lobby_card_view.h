#pragma once

#include "player/wallet/lobby_data.h"
#include "ui/button.h"

namespace tallowby {

/// One lobby's card: its ground, what a win brings and what it costs to try. All of it is the button.
struct LobbyCardView {
    static constexpr Vec2 kSize{196, 516};

    LobbyCardView(Node& row, int position);

    void present(const LobbyData& lobby, bool locked);

    /// Sends one energy icon from `source` into the card's empty socket.
    void flyEnergy(const Node& source, double seconds);
    void recallEnergy();

    Button& card;
    /// What a lock greys out.
    Node& contents;
    Text& overText;
    Node& bagRays;
    Image& bagImage;
    Text& prizeCoinText;
    Text& entryFeeText;
    Panel& PlayButtonObj;
    Image& darkEnergyObj;
    Text& energyReduceText;
    Node& unlockObject;
    Text& unlockLobbyText;
    /// Holds the icons in flight, above every card.
    Node& energyObj;
};

}  // namespace tallowby
