#include "contracts/pref_keys.h"
#include "player/wallet/economy_manager.h"
#include "support/match_test.h"

namespace tallowby {
namespace {

constexpr const char* kPeerAsks = "opponentRematchPopup:0";
constexpr const char* kPeerLeft = "opponentRematchPopup:1";
constexpr const char* kPeerDeclined = "opponentRematchPopup:2";
constexpr const char* kTimeUp = "opponentRematchPopup:3";
constexpr const char* kNoConnection = "opponentRematchPopup:4";

class RematchJourney : public MatchTest {
protected:
    /// Ann agrees to Ben's rematch, and her network goes as she does or a moment later.
    void enterTheRematchAloneFor(double offlineSeconds, bool cutAsSheAgrees = false) {
        playToOffer();
        ask(ben);
        ann.waitFor(kPeerAsks, 1);
        ask(ann);
        if (!cutAsSheAgrees) {
            ann.waitFor("opponentRematchPopup:5", 2);
            ann.wait(1.5);
        }
        ann.net(false);
        ann.wait(2);
        EXPECT_FALSE(ann.sees(kNoConnection));
        EXPECT_EQ(gainsOf(ann).coins, kPrize - 2 * kFee);

        ann.wait(offlineSeconds);
        ann.net(true);
        for (HeadlessGame* game : {&ann, &ben}) {
            game->wait(30);
            killAndReturn(*game);
        }
        // Ann never got into the rematch, and Ben never heard of her there: both have that fee back.
        EXPECT_EQ(careerOf(ann).matchesWon, 1);
        EXPECT_EQ(gainsOf(ann).coins, kPrize - kFee);
        EXPECT_EQ(careerOf(ben).matchesWon, 0);
        EXPECT_EQ(gainsOf(ben).coins, -kFee);
    }

    static void ask(HeadlessGame& game) {
        game.tap("Button_Rematch");
        game.waitFor("playerRematchPopup");
    }

    /// Both end up on the main panel, having paid for the first match only.
    void expectNoRematchCharged() {
        for (HeadlessGame* game : {&ann, &ben}) {
            if (game->sees("Button_MainMenu")) goHome(*game);
            settle(*game);
            EXPECT_EQ(game->prefs().getInt(pref::kRematchChargePending), 0);
        }
        EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, 1}));
        EXPECT_EQ(gainsOf(ben), kBensFirstMatch);
    }

    void expectBenToStartAndWin() {
        const Duel rematch = awaitMatch(ann, ben);
        EXPECT_EQ(&rematch.first, &ben);
        playOut(rematch, HitType::Two, HitType::Zero);
        expectScoresAgree(rematch);
        EXPECT_EQ(resultShownOn(ben), "win");
        EXPECT_EQ(resultShownOn(ann), "lose");
    }

    /// Ann is told, no longer offered it, and neither pays for it.
    void expectWithdrawalWhenBenAsksAnd(void (*departure)(HeadlessGame&)) {
        playToOffer();
        ask(ben);
        ann.waitFor(kPeerAsks, 1);
        departure(ben);
        ann.waitFor(kPeerLeft, 3);
        EXPECT_FALSE(ann.sees("Button_Rematch"));
        expectNoRematchCharged();
    }

    static constexpr Gains kBensFirstMatch{-kFee, -1, 0};
};

TEST_F(RematchJourney, AnAgreedOneChargesBothAndTheOtherSideStarts) {
    playToOffer();
    ask(ben);
    ann.waitFor(kPeerAsks, 1);
    ask(ann);
    awaitMatch(ann, ben);
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - 2 * kFee, -2, 1}));
    EXPECT_EQ(gainsOf(ben), (Gains{-2 * kFee, -2, 0}));

    expectBenToStartAndWin();
    // The second result has completed a level for both.
    constexpr int kLevelCoins = 200;
    for (HeadlessGame* game : {&ann, &ben}) {
        game->wait(2);
        game->tap("Button_ClaimReward");
        goHome(*game);
        EXPECT_EQ(gainsOf(*game).coins, kLevelCoins + kPrize - 2 * kFee);
        EXPECT_EQ(gainsOf(*game).bags, 1);
        EXPECT_EQ(careerOf(*game).matchesPlayed, 2);
    }
}

// Ben is on his way into it: the back key on her "Rematch on!" neither takes her home nor gives her
// charge back.
TEST_F(RematchJourney, OnceAgreedTheBackKeyCallsNothingOff) {
    playToOffer();
    ask(ben);
    ann.waitFor(kPeerAsks, 1);
    ask(ann);
    ann.back();
    ann.wait(0.2);
    EXPECT_EQ(gainsOf(ann).coins, kPrize - 2 * kFee);
    awaitMatch(ann, ben);
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - 2 * kFee, -2, 1}));
    expectBenToStartAndWin();
}

TEST_F(RematchJourney, BothMayAskInTheSameMoment) {
    playToOffer();
    for (HeadlessGame* game : {&ann, &ben}) game->tap("Button_Rematch");
    expectBenToStartAndWin();
}

TEST_F(RematchJourney, ARefusalGivesTheChargeBack) {
    playToOffer();
    ask(ben);
    EXPECT_EQ(gainsOf(ben), (Gains{-2 * kFee, -2, 0}));
    goHome(ann);
    EXPECT_TRUE(ben.sees(kPeerLeft));
    EXPECT_EQ(gainsOf(ben), kBensFirstMatch);
    expectNoRematchCharged();
}

TEST_F(RematchJourney, AskingSomeoneWhoHasGoneCostsNothing) {
    playToOffer();
    goHome(ann);
    ben.tap("Button_Rematch");
    ben.waitFor(kPeerLeft, 2);
    EXPECT_FALSE(ben.sees("playerRematchPopup"));
    EXPECT_EQ(gainsOf(ben), kBensFirstMatch);
    expectNoRematchCharged();
}

TEST_F(RematchJourney, AnOfferThatIsNotAnsweredEndsOnBothSidesWithinTheCountdown) {
    playToOffer();
    EXPECT_EQ(ann.text("rematch_Text"), "30");
    ask(ben);
    // The asker still sees the time run.
    const int secondsLeft = std::stoi(ben.text("askedClock"));
    ann.wait(2);
    EXPECT_EQ(std::stoi(ben.text("askedClock")), secondsLeft - 2);

    ben.waitFor(kTimeUp, secondsLeft);
    EXPECT_FALSE(ben.sees("playerRematchPopup"));
    EXPECT_EQ(gainsOf(ben), kBensFirstMatch);
    // Ann is still on her result: she is told what he was, and not that he has left.
    ann.waitFor(kTimeUp, 1);
    EXPECT_FALSE(ann.sees(kPeerLeft));
    EXPECT_FALSE(ann.sees("Button_Rematch"));
    expectNoRematchCharged();
}

TEST_F(RematchJourney, ALevelUpHoldsTheOfferUntilItIsClaimed) {
    constexpr double kOnThePopup = 12;
    ann.run([] { EconomyManager::instance().AddXp(10); });
    playToResult();
    ASSERT_TRUE(ann.sees("LevelUpPanel"));
    ben.waitFor("Button_Rematch");
    ask(ben);
    ann.wait(kOnThePopup);
    EXPECT_EQ(ann.text("rematch_Text"), "");
    ann.tap("Button_ClaimReward");
    // Its first second begins on the countdown's next tick.
    ASSERT_TRUE(ann.waitUntil([&] { return !ann.text("rematch_Text").empty(); }, 1));
    EXPECT_EQ(ann.text("rematch_Text"), "30");

    EXPECT_TRUE(ann.sees(kPeerAsks));

    // Ben's offer ran all along, and its time runs out first: both are told so.
    ben.waitFor(kTimeUp, 30 - kOnThePopup + 5);
    ann.waitFor(kTimeUp, 1);
    EXPECT_EQ(gainsOf(ben), kBensFirstMatch);
    EXPECT_FALSE(ann.sees(kPeerLeft));
    EXPECT_FALSE(ann.sees("Button_Rematch"));
}

TEST_F(RematchJourney, LeavingWhileTheEnergyFliesGivesItBack) {
    playToOffer();
    ben.tap("Button_Rematch");
    ben.wait(0.3);
    ben.tap("Button_MainMenu");
    ann.wait(2);
    EXPECT_FALSE(ann.sees(kPeerAsks));
    expectNoRematchCharged();
}

TEST_F(RematchJourney, AnAskerWhoGoesHomeWithdrawsTheOffer) {
    expectWithdrawalWhenBenAsksAnd(goHome);
}

TEST_F(RematchJourney, AnAskerWhoIsKilledWithdrawsTheOffer) {
    expectWithdrawalWhenBenAsksAnd(killAndReturn);
}

TEST_F(RematchJourney, ALostConnectionEndsTheOfferOnBothSidesAndGivesTheChargeBack) {
    playToOffer();
    ask(ben);
    ann.waitFor(kPeerAsks, 1);
    ben.net(false);
    ben.waitFor(kNoConnection, 2);
    EXPECT_EQ(gainsOf(ben), kBensFirstMatch);
    EXPECT_TRUE(ann.waitUntil([&] { return !ann.sees(kPeerAsks); }, 31));
    EXPECT_FALSE(ann.sees("Button_Rematch"));
    ben.net(true);
    expectNoRematchCharged();
}

// Ann agrees as Ben's connection goes: he never hears it, and is refunded. She goes in alone, and
// that match never begins, so she has her fee back too and wins nothing from his.
TEST_F(RematchJourney, AnAskerCutOffBeforeTheAnswerLeavesNoRematchOnEitherSide) {
    playToOffer();
    ask(ben);
    ann.waitFor(kPeerAsks, 1);
    ann.tap("Button_Rematch");
    ann.waitFor("playerRematchPopup");
    // Her answer is on its way.
    ben.net(false);
    ben.waitFor(kNoConnection, 2);
    ann.waitForScene(scene::kMultiplayer);
    ann.wait(60);
    ben.net(true);
    for (HeadlessGame* game : {&ann, &ben}) {
        game->wait(30);
        killAndReturn(*game);
    }
    EXPECT_EQ(careerOf(ann).matchesWon + careerOf(ben).matchesWon, 1);
    EXPECT_EQ(gainsOf(ann).coins, kPrize - kFee);
    EXPECT_EQ(gainsOf(ben).coins, -kFee);
}

TEST_F(RematchJourney, AKillOnTheWayIntoItLeavesNoRematchOnEitherSide) {
    playToOffer();
    ask(ben);
    ann.waitFor(kPeerAsks, 1);
    ask(ann);
    ann.waitForScene(scene::kMainMenu);
    ann.waitFor("totalEnteryFeeobj");
    ann.kill();
    ben.wait(60);
    ann.start();
    for (HeadlessGame* game : {&ann, &ben}) settle(*game);
    EXPECT_EQ(careerOf(ann).matchesWon + careerOf(ben).matchesWon, 1);
    EXPECT_EQ(gainsOf(ann).coins, kPrize - kFee);
    EXPECT_EQ(gainsOf(ben).coins, -kFee);
}

TEST_F(RematchJourney, OneThatHasBegunIsNotRefundedByAKill) {
    playToOffer();
    ask(ben);
    ask(ann);
    awaitMatch(ann, ben);
    killAndReturn(ben);
    EXPECT_EQ(gainsOf(ben), (Gains{-2 * kFee, -2, 0}));
    ann.waitFor("winTextHeading", 30);
}

// Ann loads the rematch alone, whether her network comes back within its waits or long after: the
// server, which never saw her ready packet, calls it void.
TEST_F(RematchJourney, OneThatIsAgreedAndNeverReachedIsVoidOnBothSides) {
    enterTheRematchAloneFor(40);
}

TEST_F(RematchJourney, OneEnteredAloneIsVoidAlsoWhenTheNetworkComesBackInTime) {
    enterTheRematchAloneFor(5);
}

// She never hears the relay name the rematch: it is not the match before it, whose verdict would
// pay her a second time.
TEST_F(RematchJourney, OneEnteredWithoutTheRelaysWordIsVoidToo) {
    enterTheRematchAloneFor(40, true);
}

TEST_F(RematchJourney, NoneIsOfferedToAPlayerWhoCannotPayAndHeDeclinesAtOnce) {
    playToResult();
    ben.run([] { EconomyManager::instance().ReduceCoins(EconomyManager::instance().coins() - kFee + 1); });
    ann.waitFor("Button_Rematch");
    EXPECT_TRUE(ben.sees("Button_MainMenu"));
    EXPECT_FALSE(ben.sees("Button_Rematch"));

    ann.wait(0.5);
    ann.tap("Button_Rematch");
    ann.waitFor(kPeerDeclined, 2);
    // He cannot take it up, but is told of it.
    EXPECT_TRUE(ben.sees(kPeerAsks));
    EXPECT_FALSE(ben.sees("Button_Rematch"));
    goHome(ann);
    EXPECT_EQ(gainsOf(ann), (Gains{kPrize - kFee, -1, 1}));
}

TEST_F(RematchJourney, TheEnergyPopupLeadsOnToItForOneEnergyOrElseHome) {
    playToOffer();
    for (HeadlessGame* game : {&ann, &ben}) {
        game->run([] { EconomyManager::instance().ReduceEnergy(EconomyManager::instance().energy()); });
        game->tap("Button_Rematch");
        game->waitFor("EnergyFillPopup", 1);
        game->wait(0.5);
    }
    ben.tap("Button_Get1Energy");
    ben.tap("DeActive_EnergyFillPopUp");
    ann.waitFor(kPeerAsks, 1);
    EXPECT_EQ(walletOf(ben).energy(), 0);
    EXPECT_EQ(gainsOf(ben).coins, -kFee);

    ann.tap("DeActive_EnergyFillPopUp");
    ann.waitForScene(scene::kMainMenu, 1);
    ben.waitFor(kPeerLeft, 1);
    EXPECT_EQ(walletOf(ben).energy(), 1);
}

}  // namespace
}  // namespace tallowby
