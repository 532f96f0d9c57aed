#include "multiplayer/match/match_results.h"

#include "contracts/analytics.h"
#include "contracts/request_entry.h"
#include "frame/audio_manager.h"
#include "multiplayer/match/match_analytics.h"
#include "multiplayer/match/match_record.h"
#include "multiplayer/match/match_rewards.h"
#include "multiplayer/match/match_settlement.h"
#include "player/displays/coin_adder.h"
#include "player/record/coded_number.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using enum MatchResult;

// The sequence, in its order.
constexpr double kPrizeDelay = 1;
constexpr double kPrizeSeconds = 0.4;
constexpr double kCoinFlightSeconds = 1;
constexpr double kPaidSeconds = 0.5;
constexpr double kBagSeconds = 1;
constexpr double kBagFlightSeconds = 0.5;

// The buttons come in as it ends.
constexpr double kButtonsAfterWin = 4.4;
constexpr double kButtonsOtherwise = 3;
constexpr double kBoardRefreshSeconds = 2;

void GetLeaderBoardAgain() {
    addHttpRequest(HTTP_STATE::UPDATE_MULTIPLAYER_TODAY_LEADERBOARD);
}

}  // namespace

MatchResults::MatchResults(Match& match, const MatchScoreboard& scoreboard, MatchPlayers& players)
    : match_(match), scoreboard_(scoreboard), players_(players) {
    listen(matchSettled(), [this](const Settlement& settlement) { onVerdict(settlement); });
}

/// A void has a notice of its own; a result that differs from the screen's is rare, as when this
/// side was away while the opponent quit, or the relay was down as both went.
void MatchResults::onVerdict(const Settlement& settlement) {
    if (!settlement.result) {
        voided_ = true;
        return;
    }
    verdict_ = *settlement.result;
    verdictRuns_ = settlement.runs;
    if (!shown_) return;
    showScores();
    if (*shown_ == *verdict_) return;
    shown_ = verdict_;
    match_.view.result.redecorate(*verdict_);
    match_.view.result.showXpGain(xpFor(*verdict_));
}

/// Those of the balls that the server booked, once it has judged: a ball that never reached this side,
/// as when it was away as the opponent batted his last, still counts, and one batted after the
/// verdict does not.
void MatchResults::showScores() const {
    const MatchResultView& view = match_.view.result;
    const auto [own, opponent] =
        verdictRuns_.value_or(std::pair(scoreboard_.PLAYER_GAME_SCORE(), scoreboard_.OPPONENT_GAME_SCORE()));
    view.player.show(PlayerSummary::local(), own);
    view.opponent.show(players_.opponent(), opponent);
}

MatchResult MatchResults::onRuns() const {
    return resultOf(scoreboard_.PLAYER_GAME_SCORE(), scoreboard_.OPPONENT_GAME_SCORE());
}

bool MatchResults::settle() {
    // A forfeit that came first stands, and so does a result known before the last replay.
    if (!match_.pay()) return false;
    noteRecordedRuns(scoreboard_.PLAYER_GAME_SCORE());
    // The server, which saw both sides, has the last word on what this pays; while it is up, that
    // word comes well before the screen hands anything over.
    askMatchVerdict();
    return true;
}

void MatchResults::ShowGameOver() {
    if (!match_.end()) return;
    relayClient().presence.stopWaits();
    afterInterstitial(ShowAdState::multiplayerGameover, [this] { GoAheadAfterAdGameoverMultiPlayer(); });
    FirebaseEventManager::FirebaseCallEventStrings(EventName::interstitial_shown,
                                                   ParameterName::Interstitial_ad, "post_multi_play");
}

void MatchResults::afterInterstitial(ShowAdState state, Callback goAhead) {
    countFinishedGame();
    AllAdsController::instance().ShowInterstialAds(false, true, state, whileAlive(std::move(goAhead)));
}

Task MatchResults::GameOverAnimationPlay() {
    Task sequence = present(onRuns());
    co_await sequence;
    after(kBoardRefreshSeconds, GetLeaderBoardAgain);
    match_.view.hud.ResetBallImages();
    match_.view.hud.ResetOpponentBallImages();
    wrappedUp.raise();
}

Task MatchResults::present(MatchResult seen) {
    // Its notice is up, and the menu follows.
    if (voided_) co_return;
    const MatchResult result = verdict_.value_or(seen);
    shown_ = result;
    const MatchResultView& view = match_.view.result;
    view.open(result == Win ? kButtonsAfterWin : kButtonsOtherwise);
    switch (result) {
        case Win: WinPanel(); break;
        case Draw: DrawPanel(); break;
        case Loss: LosePanel(); break;
    }
    view.showXpGain(xpFor(result));
    if (EconomyManager::instance().levelUpgrade) match_.view.LevelUpPanel.show();
    co_await seconds(kPrizeDelay);

    view.showPrize(true);
    co_await seconds(kPrizeSeconds);
    flyPrize(result);
    co_await seconds(kCoinFlightSeconds);
    if (result != Loss) view.showCoinsPaid(payPendingPrize(result));
    co_await seconds(kPaidSeconds);

    if (result == Win) {
        view.showBag(handOverBag());
        co_await seconds(kBagSeconds);
        view.flyBagToPlayer(kBagFlightSeconds);
        co_await seconds(kBagFlightSeconds);
    }
    reportResult();
}

void MatchResults::WinPanel() {
    AudioManager::instance().Play_WinResultSound();
    fillPanel(Win);
}

void MatchResults::LosePanel() {
    AudioManager::instance().Play_LoseSoundSound();
    fillPanel(Loss);
}

void MatchResults::DrawPanel() {
    AudioManager::instance().Play_WinResultSound();
    fillPanel(Draw);
}

void MatchResults::fillPanel(MatchResult result) {
    Call_FirebaseEventMatchOutComes(match_.lobby, result);
    players_.previewOpponentXp(xpFor(reversed(result)));

    const MatchResultView& view = match_.view.result;
    showScores();
    view.rewardCoinsText.setNumber(match_.lobby.prizeCoins);
    view.decorate(result);
    match_.view.hud.layer.hide();
}

void MatchResults::flyPrize(MatchResult result) {
    const MatchResultView& view = match_.view.result;
    const Vec2 pot = view.rewardCoinsText.canvasPosition();
    const int toPlayer = coinsFor(result, CoinLauncher::kCoins);
    view.showPrize(false);

    CoinAdder& coinAdder = CoinAdder::instance();
    coinAdder.setEndPoint(EffectType::TYPE_COIN_INGAME, view.opponent.plate.frame);
    coinAdder.addCoin(pot, toPlayer, EffectType::TYPE_COIN_MAIN_MENU);
    coinAdder.addCoin(pot, CoinLauncher::kCoins - toPlayer, EffectType::TYPE_COIN_INGAME);
}

}  // namespace tallowby
