/*
 * Checks the batting rules as plain objects, without launching a game. Flights are replayed step
 * by step from a fresh ball, and innings are written as strings that a helper books ball by ball,
 * so the score, the highlights and the verdict on a target all come from the real booking. Random
 * draws use fixed seeds, which makes each run repeatable.
 */
#include <gmock/gmock.h>

#include <set>

#include "batting/rules/ball_flight.h"
#include "batting/rules/bonus_balls.h"
#include "batting/rules/hand_swing.h"
#include "batting/rules/shot_force.h"
#include "batting/rules/target.h"

namespace tallowby {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

Vec2 after(int steps, int type, float extraBounce = 0) {
    BallFlight flight(type, extraBounce);
    for (int i = 0; i < steps; ++i) flight.UpdatePosition();
    return flight.position();
}

/// One character a ball: runs, or 'W'.
Innings inningsOf(std::string_view balls, std::vector<Highlights>* highlights = nullptr) {
    Innings innings;
    for (const char ball : balls) {
        // Balls are numbered from 1, so the number is taken before booking raises the count. A
        // digit gives both label and runs: '6' becomes "6" and 6.
        const int number = innings.ballsBooked() + 1;
        const Highlights shown =
            innings.book(ball == 'W' ? outcomeOf(Contact::Stumps, number)
                                     : Outcome{number, std::string(1, ball), ball - '0'});
        if (highlights) highlights->push_back(shown);
    }
    return innings;
}

TEST(BallFlightTest, BouncesOnceAndCrossesTheStrikeLineOnStep66) {
    EXPECT_NEAR(after(54, 1).y, -3.74f, 1e-4);
    // Each call starts a new flight, so the difference of two calls is the movement of one step.
    // An extra bounce of 0.2 raises that step from 0.048 to 0.06.
    EXPECT_NEAR(after(55, 1).y - after(54, 1).y, 0.048f, 1e-5);
    EXPECT_NEAR(after(55, 1, 0.2f).y - after(54, 1, 0.2f).y, 0.06f, 1e-5);
    EXPECT_NEAR(after(42, 3).y - after(40, 3).y, 2 * 0.03444f, 1e-5);
    // The ball travels towards smaller x: after 65 steps it is still short of -4.015, and step 66
    // takes it past, to -4.246.
    EXPECT_GT(after(65, 2).x, -4.015f);
    EXPECT_NEAR(after(66, 2).x, -4.246f, 1e-4);
}

TEST(HittingWindowsTest, FollowTheAreaAndTheBat) {
    const WindowLimits area{0.5f, -4.5f, 40};
    const HittingWindows windows = SetUpperAndLowerBound(3, area, {40, 0, "Rare"});
    EXPECT_NEAR(windows.six.minX, -0.072f, 1e-5);
    EXPECT_NEAR(windows.three.minX, -1.8432f, 1e-5);
    EXPECT_EQ(windows.two.minX, -4.5f);

    // The first type stretches only the far end of the two window, by 0.1 from -4.5 to -4.6; the
    // three window stays where it was.
    const HittingWindows firstType = SetUpperAndLowerBound(1, area, {40, 0, "Rare"});
    EXPECT_FLOAT_EQ(firstType.two.minX, -4.6f);
    EXPECT_EQ(firstType.three.minX, windows.three.minX);

    // Only the first entry names its type. The loop deduces the element type from it, and the bare
    // braces after it convert to that pair.
    for (const auto& [type, width] :
         {std::pair{"Standard", 0.48f}, {"Epic", 0.48f}, {"Rare", 0.411f}, {"Common", 0.319f}})
        EXPECT_NEAR(SetUpperAndLowerBound(2, area, {20, 0, type}).six.width(), width, 1e-5) << type;
}

TEST(HittingWindowsTest, ClassATapOnEachBorder) {
    const HittingWindows windows{{-2, -1}, {-3, -2}, {-4, -3}};
    // A window includes its upper border and leaves out its lower one, so -2 is a three and not a
    // six. At -4 exactly there is no hit, but the tap isn't late yet; that starts below it. Larger
    // x means an earlier tap.
    const std::tuple<float, HitType, Timing> taps[] = {
        {-0.99f, HitType::Zero, Timing::Early}, {-1, HitType::Six, Timing::None},
        {-2, HitType::Three, Timing::None},     {-3, HitType::Two, Timing::None},
        {-4, HitType::Zero, Timing::None},      {-4.01f, HitType::Zero, Timing::Late}};
    for (const auto& [x, type, timing] : taps) {
        EXPECT_EQ(windows.classOf(x), type) << x;
        EXPECT_EQ(windows.timingOf(x), timing) << x;
    }
}

TEST(ShotForceTest, ScalesToTheFieldAndBackWithHalvesToEven) {
    // Ten percent on top gives 5.5 and 16.5, and both halves go to the even neighbour: 6 and 16.
    EXPECT_EQ(getScaleValue(5, 10), 6);
    EXPECT_EQ(getScaleValue(15, 10), 16);
    EXPECT_EQ(getMasterVector({-6, -3.1f}, 1.75f), (Vec2{-5, -3}));
    // An offset of 0.875 is worth ten percent, so 0.75 gives 8.57 percent and 1085.7 rounds to
    // 1086. Scaling back has to recover 1000 despite that rounding.
    for (const auto& [offset, force] :
         {std::pair{0.f, 1000}, {0.875f, 1100}, {-0.875f, 900}, {0.75f, 1086}}) {
        EXPECT_EQ(getCurrentForce(1000, offset), force);
        EXPECT_EQ(getMasterForce(force, offset), 1000);
    }
    EXPECT_THAT(GetForceArray(BaseForces::Practice, 0.875f).ThreeHitYForce,
                testing::ElementsAre(297, 330, 374, 418));
}

TEST(BonusBallsTest, AreDistinctAndNeverMoreThanTheInnings) {
    Random random(1);
    // Forty percent of 12 is 4.8 and is cut to 4, as 0.6 is to 0. Percentages beyond the range
    // stop at all six balls or at none.
    for (const auto& [balls, percentage, count] :
         {std::tuple{12, 40, 4u}, {6, 10, 0u}, {6, 250, 6u}, {6, -50, 0u}}) {
        const std::vector<int> drawn = drawBonusBalls(balls, percentage, random);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), count);
        EXPECT_THAT(drawn, testing::Each(AllOf(Ge(0), Le(balls - 1))));
    }
}

TEST(HandSwingTest, SweepsThirtyDegreesClockwiseAndBack) {
    HandSwing swing(HandSwing::kMatchStep);
    std::vector<float> angles{swing.advance()};
    while (angles.size() < 1000) angles.push_back(angles.back() + swing.advance());
    EXPECT_FLOAT_EQ(angles[0], 0.15f);
    EXPECT_NEAR(std::ranges::min(angles), -30.1f, 0.11);
    // Thirty degrees at 0.15 a step is 200 steps, so the way down and back takes about 400. Entry
    // 403 is the sum of the first 404 steps.
    EXPECT_NEAR(angles[403], 0, 0.5);
}

TEST(InningsTest, FlashesANewTenOnlyOnABallWithoutABanner) {
    std::vector<Highlights> shown;
    // The total runs 6, 8, 12, 12, 12, 13. The third ball passes ten but shows the Four banner and
    // the fourth shows Bowled, so the flash waits for the fifth, although that one scores nothing.
    inningsOf("624W01", &shown);
    EXPECT_EQ(shown[2].banner, Banner::Four);
    EXPECT_EQ(shown[3].banner, Banner::Bowled);
    for (std::size_t ball = 0; ball < shown.size(); ++ball)
        EXPECT_EQ(shown[ball].flashesScore, ball == 4) << ball;
}

TEST(InningsTest, MarksEachFiftyOnce) {
    std::vector<Highlights> shown;
    // Eight sixes make 48 and the ninth 54; sixteen make 96 and the seventeenth 102. So the marks
    // fall on indexes 8 and 16, though neither total is hit exactly.
    inningsOf(std::string(17, '6'), &shown);
    for (std::size_t ball = 0; ball < shown.size(); ++ball)
        EXPECT_EQ(shown[ball].milestone, ball == 8 ? 50 : ball == 16 ? 100 : 0) << ball;
    EXPECT_EQ(milestoneText(100), "Congratulations for Century");
    EXPECT_EQ(milestoneText(450), milestoneText(350));
}

TEST(TargetTest, TheWinIsTestedBeforeTheLimits) {
    // A target reads wickets, runs, balls, and 0 means no such limit. "442" reaches ten on the
    // last ball allowed and wins, where testing the balls first would lose it; "441" stops at
    // nine. With both limits at 0 the verdict stays open, even at 12 runs.
    const std::tuple<ChallengesList, const char*, Verdict> cases[] = {
        {{0, 10, 3}, "64", Verdict::Won},   {{0, 10, 3}, "442", Verdict::Won},
        {{0, 10, 3}, "441", Verdict::Lost}, {{0, 10, 3}, "WW", Verdict::Open},
        {{2, 10, 0}, "W6W", Verdict::Lost}, {{2, 10, 0}, "W0006", Verdict::Open},
        {{2, 10, 9}, "WW", Verdict::Lost},  {{0, 10, 0}, "66", Verdict::Open}};
    for (const auto& [target, balls, verdict] : cases)
        EXPECT_EQ(testTarget(target, inningsOf(balls)), verdict) << balls;
}

TEST(TargetTest, ReadsByItsLimits) {
    EXPECT_EQ(describeTarget({3, 30, 24}), "Score 30 runs in 3 wickets in 4.0 overs");
    EXPECT_EQ(describeTarget({3, 30, 0}), "Score 30 runs in 3 wickets");
    EXPECT_EQ(describeTarget({0, 30, 14}), "Score 30 runs in 2.2 over");
}

TEST(TargetTest, AReviveRaisesOnlyWhatIsUsedUp) {
    const ChallengesList target{2, 50, 3};
    // "1WW" uses up all three balls and both wickets, so both grow by two. "WW" leaves a ball and
    // "1W1" a wicket, and what is left over isn't raised. The runs stay at 50.
    const std::tuple<const char*, ChallengesList, const char*, const char*> cases[] = {
        {"1WW", {4, 50, 5}, "Add +2 Balls & Wickets", "extra_balls_Wickets"},
        {"WW", {4, 50, 3}, "Add +2 Wickets", "extra_Wickets"},
        {"1W1", {2, 50, 5}, "Add +2 Balls", "extra_balls"}};
    for (const auto& [balls, raised, offer, event] : cases) {
        const Revive revive = Revive::offeredFor(target, inningsOf(balls));
        EXPECT_EQ(revive.appliedTo(target), raised);
        EXPECT_EQ(revive.offerText(), offer);
        EXPECT_EQ(revive.analyticsName(), event);
    }
}

TEST(ChallengeTableTest, JittersEachTargetByAFifthAtMost) {
    std::set<int> easiest;
    for (int seed = 0; seed < 50; ++seed) {
        Random random(seed);
        const ChallengeTable table = buildChallengeTable(random);
        easiest.insert(table.skillChallengesList[0].skillChallenges[0].run);
        const ChallengesList hardest = table.skillWicketChallengesList[5].skillChallenges.back();
        EXPECT_THAT(hardest, testing::FieldsAre(10, AllOf(Ge(200), Le(300)), 0));
        const ChallengesList mixed = table.skillMixChallengesList[4].skillChallenges[1];
        EXPECT_THAT(mixed, testing::FieldsAre(AllOf(Ge(6), Le(7)), AllOf(Ge(51), Le(75)), 18));
    }
    // The runs lie one either side of 8, whose fifth is 1.6. All three values must turn up over
    // the fifty seeds, so a table without jitter would fail here.
    EXPECT_THAT(easiest, testing::ElementsAre(7, 8, 9));
}

TEST(ChallengeTableTest, OffersMoreAndHarderWithTheLevel) {
    using enum ChallengeKind;
    EXPECT_THAT((std::array{kindOfRoll(100), kindOfRoll(101), kindOfRoll(200), kindOfRoll(201)}),
                testing::ElementsAre(RunsInOvers, RunsWithWickets, RunsWithWickets, Mixed));
    const std::tuple<int, ChallengeKind, ChallengeOffer> cases[] = {
        {4, RunsInOvers, {0, 4}},     {5, Mixed, {1, 3}},  {8, RunsInOvers, {1, 6}},
        {9, RunsWithWickets, {2, 5}}, {14, Mixed, {3, 7}}, {15, RunsInOvers, {4, 9}},
        {99, Mixed, {5, 8}}};
    for (const auto& [level, kind, offer] : cases) EXPECT_EQ(offerFor(level, kind), offer) << level;
}

}  // namespace
}  // namespace tallowby
