#pragma once

#include <array>
#include <optional>

#include "batting/hud/player_badge.h"
#include "engine/particles.h"
#include "multiplayer/match/rules/match_result.h"

namespace tallowby {

/// One player on the result screen.
struct ResultColumn {
    ResultColumn(Node& sheet, const std::string& side, float x, Color color);

    void show(const PlayerSummary& player, int runs) const;
    void setWinner(bool won) const;

    Node& column;
    Image& rays;
    PlayerPlate plate;
    Image& crown;
    Text& finalScoreText;
};

/// The result screen: the two players, what the match paid, the leaderboard and the way home.
struct MatchResultView {
    explicit MatchResultView(Node& root);

    /// Opens the screen. The row of buttons follows after that many seconds.
    void open(double buttonDelay) const;
    void decorate(MatchResult result) const;
    /// The heading and the crowns of another result, in place of those shown.
    void redecorate(MatchResult result) const;
    void showXpGain(int xp) const;
    /// The prize takes the middle of the sheet while it shows.
    void showPrize(bool shown) const;
    void showCoinsPaid(int coins) const;
    /// With no kind, the notice that every slot is taken.
    void showBag(std::optional<int> kind) const;
    void flyBagToPlayer(double seconds) const;

    Node& GameOverPanel;
    Node& TopBarPanel;
    Node& energyPill;
    Panel& sheet;
    ResultColumn player;
    ResultColumn opponent;
    /// In the order of MatchResult.
    std::array<Node*, 3> headings;
    Image& versus;
    Text& opponentLeftGameMessage;
    Panel& tray;
    Text& XpIncreaseText;
    Text& coinsPaidText;
    Node& playerRewardRef;
    Text& rewardCoinsText;
    Node& bagImageGameOver;
    Image& bagPicture;
    Node& noSlotNotice;
    Node& trayNoSlotNotice;
    Particles& winParticale;
    Node& buttonPanel;
    Button& button_MainMenu;
};

}  // namespace tallowby
