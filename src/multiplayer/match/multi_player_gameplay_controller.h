/*
 * Joins the parts of a match behind the MatchLink interface. The parts share one Match, whose link
 * leads back to this object, so a part can ask about the match as a whole without knowing the
 * others. Calls from outside are handed straight to the part that owns the matter: start, turns,
 * forfeits or rematch.
 */
#pragma once

#include "multiplayer/match/match_forfeits.h"
#include "multiplayer/match/match_start.h"
#include "multiplayer/match/rematch_offer.h"

namespace tallowby {

class LevelUpDataShow;

/// Runs one match on this device: `root.attach<MultiPlayerGameplayController>()`. It owns one
/// component for each job, and passes what the socket client says to the one concerned.
class MultiPlayerGameplayController final : public Behaviour, public MatchLink {
public:
    explicit MultiPlayerGameplayController(Node& root);

    // Null when no match is running or when the running one is of another RoomMatch type, so check
    // the result before use.
    static MultiPlayerGameplayController* find() {
        return dynamic_cast<MultiPlayerGameplayController*>(RoomMatch::find());
    }

    const BattingEngine& engine() const { return engine_; }

    bool isOver() const override { return match_.isOver(); }
    // Read from the panel itself, so there is no separate flag to keep in step with the screen.
    bool isResultShown() const override { return match_.view.result.GameOverPanel.isActive(); }
    bool isClaimable() const override { return forfeits_.isClaimable(); }

    void StartGame() override { start_.StartGame(); }
    void PlayerDataSendWhenStop() override { start_.openHandshake(); }
    GameData ownBallRecord() const override;
    void OpponentGamePlay(const GameData& ball) override { turns_.OpponentGamePlay(ball); }

    void setShown(PresencePanel panel, bool shown) override;
    void PlayerLeftGameOver() override { forfeits_.PlayerLeftGameOver(); }
    void OpenGamePanelUserLoseGame() override { forfeits_.OpenGamePanelUserLoseGame(); }
    void OpenNetworkPopup() override { forfeits_.OpenNetworkPopup(); }

    void onPeerRematch(const Rematch& wish) override { rematch_.onPeerRematch(wish); }
    void onPeerLeftResult() override { rematch_.onPeerLeft(); }
    void onConnectionLostOnResult() override { rematch_.onConnectionLost(); }

private:
    void onStart() override;
    void onPhysicsStep() override;
    void onPause() override;

    // The order of these members matters. They are initialised from top to bottom, and each part
    // takes references to those above it: the turns need the scoreboard and the results, and the
    // forfeits need the turns. Moving one up would hand it a part that is not built yet.
    Match match_;
    BattingEngine& engine_;
    LevelUpDataShow& levelUp_;
    MatchPlayers players_{match_};
    MatchScoreboard scoreboard_{match_};
    MatchResults results_{match_, scoreboard_, players_};
    MatchTurns turns_{match_, engine_, scoreboard_, results_};
    MatchStart start_{match_, engine_, turns_};
    MatchForfeits forfeits_{match_, turns_, results_};
    RematchOffer rematch_;
};

}  // namespace tallowby
