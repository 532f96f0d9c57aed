#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

constexpr int kBalls = 30;
constexpr int kReferenceFps = 60;
/// 45 frames a second are longer than a physics step, and fall unevenly on the bowling's beat.
constexpr int kOtherFps[] = {30, 45, 50, 144};

class FrameRateTest : public GameTest {
protected:
    /// The tokens of a whole innings, batted by the same taps on a game of the same seed.
    std::string inningsAt(int fps, const SoloEntry& mode) {
        HeadlessGame& game = reachMainPanel(launch(returningPlayer({.seed = 11, .fps = fps})));
        mode.enter(game, kBalls);
        std::string innings;
        while (std::ssize(innings) < kBalls) {
            const auto readyToBat = [&] { return game.sees("Button_GoAhead") || game.sees("ball"); };
            if (!game.waitUntil(readyToBat, 10)) throw std::runtime_error("no ball after " + innings);
            if (game.sees("Button_GoAhead")) {
                game.wait(0.5);
                game.tap("Button_GoAhead");
                continue;
            }
            innings += batBall(game, kTapsWithCatches[innings.size() % std::size(kTapsWithCatches)]);
        }
        game.waitFor("GameOverPanel");
        game.kill();
        return innings;
    }
};

TEST_F(FrameRateTest, TheSameTapsBatTheSameInningsAtAnyFrameRate) {
    for (const SoloEntry& mode : kSoloEntries) {
        SCOPED_TRACE(mode.name);
        const std::string reference = inningsAt(kReferenceFps, mode);
        EXPECT_THAT(reference, testing::HasSubstr("W")) << "the glove never came into play";
        for (const int fps : kOtherFps)
            EXPECT_EQ(inningsAt(fps, mode), reference) << fps << " frames a second";
    }
}

}  // namespace
}  // namespace tallowby
