#include "bench/rig.h"

namespace tallowby {
namespace {

constexpr int kFramesPerSecond = 60;

/// Times whole frames (input, rules and drawing), and beside them bare ones that copy one picture.
class FrameMeter {
public:
    explicit FrameMeter(Rig& rig) : rig_(rig) {}

    void measure(int frames) {
        // The two take turns in runs, so that each has the cache to itself and both share any noise.
        whole_ += secondsFor([&] {
            for (int i = 0; i < frames; ++i) rig_.drawFrame();
        });
        drawBareFrame();
        bareSeconds_ += secondsFor([&] {
            for (int i = 0; i < frames; ++i) drawBareFrame();
        });
        frames_ += frames;
    }

    void report(benchmark::State& state) const {
        state.SetIterationTime(whole_ / frames_);
        state.counters["bare_ms"] = bareSeconds_ / frames_ * 1000;
        state.counters["times_bare"] = whole_ / bareSeconds_;
    }

private:
    static constexpr auto kPixels = static_cast<std::size_t>(Canvas::kReference.x * Canvas::kReference.y);

    void drawBareFrame() {
        std::copy(picture_.begin(), picture_.end(), bareScreen_.begin());
        benchmark::DoNotOptimize(bareScreen_.data());
        benchmark::ClobberMemory();
    }

    Rig& rig_;
    std::vector<std::uint32_t> picture_ = std::vector<std::uint32_t>(kPixels, kWhite.argb());
    std::vector<std::uint32_t> bareScreen_ = picture_;
    double whole_ = 0;
    double bareSeconds_ = 0;
    int frames_ = 0;
};

void MenuFrame(benchmark::State& state) {
    Rig rig;
    FrameMeter meter(rig);
    rig.drawFrame();
    for (auto _ : state) {
        for (int second = 0; second < 20; ++second) meter.measure(kFramesPerSecond);
        meter.report(state);
    }
}

/// Ten balls, every other one a boundary with its banner.
void InningsFrame(benchmark::State& state) {
    Rig rig;
    FrameMeter meter(rig);
    enterPractice(rig.game, 60);
    rig.drawFrame();
    for (auto _ : state) {
        for (int ball = 0; ball < 10; ++ball) {
            tapInWindow(rig.game, ball % 2 == 0 ? HitType::Six : HitType::Two);
            // All of the 3.5 s to the next tap but the moment needed to aim it.
            meter.measure(kFramesPerSecond * 29 / 10);
        }
        meter.report(state);
    }
}

/// The second and a third in which a won Challenge's coins are in the air.
void ResultFrameWithCoins(benchmark::State& state) {
    Rig rig;
    FrameMeter meter(rig);
    for (auto _ : state) {
        for (int win = 0; win < 2; ++win) {
            enterChallenge(rig.game, {.wicket = 10, .run = 1, .ball = 0});
            press(rig.game, "StartGame");
            batUntil(rig.game, "ChallengeCompletePanel", HitType::Two);
            for (int i = 0; i < kFramesPerSecond; ++i) rig.drawFrame();
            meter.measure(kFramesPerSecond * 4 / 3);
        }
        meter.report(state);
    }
}

void InningsWithoutDrawing(benchmark::State& state) {
    Rig rig;
    enterPractice(rig.game, 60);
    for (auto _ : state) {
        const double began = rig.game.app().time().real;
        const double taken = secondsFor([&] { batUntil(rig.game, "GameOverPanel", HitType::Three); });
        state.SetIterationTime(taken);
        state.counters["times_real_time"] = (rig.game.app().time().real - began) / taken;
    }
}

BENCHMARK(MenuFrame)->Apply(runOnce);
BENCHMARK(InningsFrame)->Apply(runOnce);
BENCHMARK(ResultFrameWithCoins)->Apply(runOnce);
BENCHMARK(InningsWithoutDrawing)->Apply(runOnce);

}  // namespace
}  // namespace tallowby
