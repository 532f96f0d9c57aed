#include <fmt/format.h>

#include "multiplayer/match/match.h"
#include "support/match_test.h"

/// An opponent that floods the relay with frames that are refused neither holds up the match nor
/// counts as present: what waits behind the flood is read within a few seconds, and a flood from a
/// game that has stopped playing ends the match by the waits' rules.
namespace tallowby {
namespace {

/// About 6.8 MB.
constexpr int kJunkFrames = 200'000;
/// Far beyond any number of a match, so that every one of them is refused.
constexpr int kJunkNumber = 999'999;

enum class Flooder { PlaysOn, StandsStill, SaysPausedAgainAndAgain };

/// Far longer than the opponent is waited for.
constexpr int kRepeatedPauses = 30;
constexpr double kSecondsBetweenPauses = 3;

class JunkFlood : public MatchTest, public testing::WithParamInterface<Flooder> {
protected:
    static void flood(HeadlessGame& sender) {
        const std::string junk = fmt::format(R"({{"packetId":{},"messegeID":1}})", kJunkNumber);
        sender.run([&] {
            for (int frame = 0; frame < kJunkFrames; ++frame) relayClient().connection.send(junk);
        });
    }
};

/// One checker for both: the match ends by its own rules, with one winner whom both agree on.
TEST_P(JunkFlood, NeitherStallsTheMatchNorStandsInForTheOpponent) {
    meet();
    playBall(ann, HitType::Two);
    if (GetParam() == Flooder::PlaysOn) {
        // His ball comes behind the flood, and the match is played out on runs.
        const std::size_t parsedBefore = ann.run([] { return relayClient().dispatch().framesParsed(); });
        flood(ben);
        playOut({ann, ben}, HitType::Two, HitType::Zero);
        // What the match sent beside the flood: a refused frame costs no parsing.
        const std::size_t parsed = ann.run([] { return relayClient().dispatch().framesParsed(); });
        EXPECT_LT(parsed - parsedBefore, kJunkFrames / 100) << "refused frames were parsed whole";
        ann.waitFor("GameOverPanel");
        ben.waitFor("GameOverPanel");
        EXPECT_EQ(resultShownOn(ann), "win");
        EXPECT_EQ(resultShownOn(ben), "lose");
        expectScoresAgree({ann, ben});
    } else if (GetParam() == Flooder::SaysPausedAgainAndAgain) {
        // Valid packets, each saying that he is away: saying it again does not put his wait back.
        ben.run([] { app().setTimeScale(0); });
        for (int pause = 0; pause < kRepeatedPauses && !ann.sees("winTextHeading"); ++pause) {
            ben.run([] {
                relayClient().presence.isGameLeft = true;
                relayClient().SendPlayerData(MessageId::gameLeft);
            });
            ann.wait(kSecondsBetweenPauses);
        }
        EXPECT_TRUE(ann.sees("winTextHeading")) << "the wait for him began again with each of his pauses";
        EXPECT_FALSE(ben.sees("winTextHeading"));
    } else {
        // His game stands still without a word, and the flood is all that comes from him.
        ben.run([] { app().setTimeScale(0); });
        flood(ben);
        ann.waitFor("waittingForOpponentpopup");
        ann.waitFor("winTextHeading");
        EXPECT_FALSE(ben.sees("winTextHeading"));
    }
}

INSTANTIATE_TEST_SUITE_P(Flooders, JunkFlood,
                         testing::Values(Flooder::PlaysOn, Flooder::StandsStill,
                                         Flooder::SaysPausedAgainAndAgain),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Flooder::PlaysOn: return "BattingOnBehindIt";
                                 case Flooder::StandsStill: return "StandingStill";
                                 case Flooder::SaysPausedAgainAndAgain: return "SayingPausedAgainAndAgain";
                             }
                             return "";
                         });

}  // namespace
}  // namespace tallowby
