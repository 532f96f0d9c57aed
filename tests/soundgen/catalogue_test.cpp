#include "soundgen/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace tallowby::soundgen {
namespace {

/// How sharply the wave bends at sample `i`, reading it as a ring. A click is a sudden bend.
double bend(const Signal& signal, std::size_t i) {
    const std::size_t size = signal.size();
    return std::abs(signal[(i + size - 1) % size] - 2 * signal[i] + signal[(i + 1) % size]);
}

void expectSeamless(const Signal& loop) {
    // Only what comes before the seam is a fair yardstick: a drum stroke follows it.
    double sharpestBefore = 0;
    for (std::size_t i = loop.size() - samplesIn(0.02); i < loop.size() - 1; ++i) {
        sharpestBefore = std::max(sharpestBefore, bend(loop, i));
    }
    EXPECT_LE(bend(loop, loop.size() - 1), 1.5 * sharpestBefore) << "a click at the seam";

    const Signal ending(loop.end() - samplesIn(0.1), loop.end());
    EXPECT_GT(loudness(ending), loudness(loop) / 30) << "a gap before the seam";
}

TEST(SoundCatalogue, EverySoundIsAudibleCleanAndJoinsUp) {
    for (const Sound& sound : catalogue()) {
        SCOPED_TRACE(sound.name);
        const Signal signal = render(sound);
        ASSERT_GT(duration(signal), 0.04);

        EXPECT_LT(peak(signal), 0.9);
        EXPECT_NEAR(20 * std::log10(loudness(signal)), sound.loudnessDb, 2) << "too spiky to reach its level";
        EXPECT_NEAR(std::accumulate(signal.begin(), signal.end(), 0.0) / signal.size(), 0, 0.001);
        if (sound.playback == Playback::Loop) {
            expectSeamless(signal);
        } else {
            EXPECT_NEAR(signal.front(), 0, 0.001);
            EXPECT_NEAR(signal.back(), 0, 0.001);
        }
    }
}

}  // namespace

}  // namespace tallowby::soundgen
