#pragma once

#include "backend/leaderboard/challenge_board_refresh.h"
#include "batting/challenge/challenge_result_views.h"
#include "batting/rules/target.h"

namespace tallowby {

class EnergyPopup;
class LevelUpDataShow;

/// Everything after a Challenge is decided: the two panels, the rewards, the revive, Next and Retry.
class ChallengeResult : public Behaviour {
public:
    ChallengeResult(Node& root, const SoloView& scene);

    /// At the winning ball: whatever the win earns is saved at once, since the player may leave or
    /// the game be killed before the panel shows it. Only the coins wait, under their key, until
    /// they have flown.
    void payWin(const Innings& innings);
    /// Shows what payWin paid.
    void GoaheadAfterAdCompleteChallenge(const Innings& innings);
    void GoaheadAfterAdFailedChallenge(const ChallengesList& target, const Innings& innings);

    /// False when nothing of the result answers the key.
    bool takeBackKey();

    /// The player has watched the video and chosen to play on.
    Event<const Revive&> revived;

private:
    void onPause() override;

    Task Play_CoinEffect();
    void showWhenOnline(Button& button);
    void Button_MainMenu();

    void RewardAdsExtraChance();
    void EnableContinueReviveButton();
    void AddExtraBallAndWicket();

    void Button_NextChallenge();
    void Button_Retry();
    void playAgain();
    Task EnergyMoveTransmission(bool isRetry);
    const PlayAgainRow& pressedRow() const { return isNextChallenge_ ? won_.buttons : lost_.buttons; }

    const SoloView& scene_;
    ChallengeWonView won_;
    ChallengeLostView lost_;
    Node& LevelUpPanel;
    LevelUpDataShow& levelUp_;
    EnergyPopup& energyPopup_;
    ChallengeBoardRefresh board_;
    Revive revive_;
    bool isNextChallenge_ = false;
    /// The energy is spent and the reload is under way.
    bool isEnergyCut_ = false;
};

}  // namespace tallowby
