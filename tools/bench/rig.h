#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/draw/offscreen.h"
#include "player/profile/player_profile_manager.h"
#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {

/// A returning player on the main panel, with his server and a 1280x720 screen. His name needs
/// fonts beside Lato, as many players' do.
class Rig : public GameTest {
public:
    Rig() {
        game.run([] {
            PlayerProfileManager::instance().setPlayerName("विराट कोहली 李小龙 🏏");
        });
    }

    void drawFrame() {
        game.frame();
        screen.draw(game.app());
    }

    HeadlessGame& game = reachMainPanel(launch(returningPlayer({.fps = 60})));
    Offscreen screen{Canvas::kReference};

private:
    void TestBody() override {}
};

template <class Work>
double secondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// For a benchmark that runs its own course once and reports what it found.
inline void runOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace tallowby
