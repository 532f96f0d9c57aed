#pragma once

#include "player/wallet/lobby_data.h"
#include "ui/graphics.h"

namespace tallowby {

/// The card above Play that says what is about to be played, and for what.
class ModeBrief : public Panel {
public:
    explicit ModeBrief(const Place& place);

    void describeChallenge();
    /// The selected lobby, whose `overs` counts balls.
    void describeMatch(const LobbyData& lobby);

private:
    Image& art_;
    Text& title_;
    Text& aim_;
    Text& prize_;
};

}  // namespace tallowby
