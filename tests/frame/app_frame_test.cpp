/*
 * Checks what surrounds the game proper: the opening screens, toasts, the internet check, the
 * offline popup with its retry, and the changing tips. Tests drive a headless game by waiting,
 * tapping and switching its network on or off, then ask what is on screen or whether a manager
 * object still lives. Waits add up within a test, so changing one shifts the moments checked after
 * it.
 */
#include "frame/audio_manager.h"
#include "frame/connectivity.h"
#include "frame/offline_mode.h"
#include "frame/tips.h"
#include "frame/toast.h"
#include "support/game_test.h"

namespace tallowby {
namespace {

using testing::ElementsAreArray;
using AppFrame = GameTest;

TEST_F(AppFrame, GoesFromLogoToSplashToMenu) {
    HeadlessGame& game = launch();
    game.wait(0.9);
    EXPECT_TRUE(game.sees("logoScreen"));
    // The checks fall at 0.9, 2.4 and 2.6 s after launch: the splash must still be there at 2.4 s
    // and have given way to the menu 0.2 s later.
    game.wait(1.5);
    EXPECT_TRUE(game.sees("splashScreen"));
    EXPECT_FALSE(game.sees("logoScreen"));
    game.wait(0.2);
    EXPECT_EQ(game.scene(), "MainMenu");
}

TEST_F(AppFrame, TheNewestToastStaysItsFullSecond) {
    HeadlessGame& game = launchToMenu();
    game.run([] { showToast("First"); });
    game.wait(0.8);
    game.run([] { showToast(toast::kNoInternet); });
    // The first toast's second would end at 1.0 s. This check comes at 1.7 s, so a timer left over
    // from the first would have hidden the new one; at 1.9 s the second has had 1.1 s and must be
    // gone.
    game.wait(0.9);
    EXPECT_EQ(game.text("toastText"), "No Internet connection....");
    game.wait(0.2);
    EXPECT_FALSE(game.sees("toastText"));
}

TEST_F(AppFrame, TheProbeAnswersAsItsVariantSays) {
    struct Case {
        bool online;
        Probe probe;
        std::vector<bool> answers;
    };
    // Online there is one true answer. Offline, false comes twice unless answersOnce is set; a
    // pingLimit of 1 changes neither count.
    const Case cases[] = {{true, {}, {true}},
                          {true, {.pingLimit = 1}, {true}},
                          {false, {}, {false, false}},
                          {false, {.pingLimit = 1}, {false, false}},
                          {false, {.answersOnce = true}, {false}}};
    HeadlessGame& game = launch({.firstScene = [](Node&) {}});
    for (const Case& each : cases) {
        std::vector<bool> answers;
        game.net(each.online);
        game.run([&] {
            const auto note = [&](bool answer) { answers.push_back(answer); };
            app().scenes().scene().start(checkInternetConnection(note, each.probe));
        });
        // The callback writes to a vector that lives for one round of the loop, so the check must
        // have given its answers by the end of this wait.
        game.wait(2);
        EXPECT_THAT(answers, ElementsAreArray(each.answers));
    }
}

TEST_F(AppFrame, OfflineStartOffersRetryWhichRestartsEveryManager) {
    HeadlessGame& game = launchToMenu({.offline = true});
    game.waitFor("noNetworkPopup");
    // The Ref turns false once its manager is destroyed, which shows whether the managers were
    // replaced.
    const auto audio = game.run([] { return Ref<AudioManager>(AudioManager::instance()); });
    game.run([] { OffineScenarioSystem::instance().CheckNet(false); });
    EXPECT_TRUE(audio) << "a loss that is already known restarts nothing";

    game.net(true);
    game.tap("Button_Retry");
    game.wait(1);
    EXPECT_FALSE(audio);
    EXPECT_FALSE(game.sees("noNetworkPopup"));

    // A new handle is needed, as the first one's manager is gone. The retry has ended the offline
    // state, so the same CheckNet(false) now reports a new loss and does restart them.
    const auto second = game.run([] { return Ref<AudioManager>(AudioManager::instance()); });
    game.run([] { OffineScenarioSystem::instance().CheckNet(false); });
    game.wait(1);
    EXPECT_FALSE(second);
}

TEST_F(AppFrame, TipsNeverRepeatAndAShortListDoesNotHang) {
    HeadlessGame& game = launch({.firstScene = [](Node& root) {
        using Tips = std::vector<std::string>;
        // With no tip, or a single one, there is no different tip to change to, so a search for
        // one would never end. For the empty list, getting through the waits is the whole check.
        root.add<Text>({.name = "none"}, "").attach<TipsChangeManager>(Tips{}, 1);
        root.add<Text>({.name = "one"}, "").attach<TipsChangeManager>(Tips{"a"}, 1);
        root.add<Text>({.name = "three"}, "a").attach<TipsChangeManager>(Tips{"a", "b", "c"}, 1);
    }});
    for (int change = 0; change < 30; ++change) {
        const std::string before = game.text("three");
        game.wait(1);
        // Choosing blindly among three tips would pass all 30 changes only about once in 190,000
        // runs, as (2/3)^30 is roughly 0.000005.
        EXPECT_NE(game.text("three"), before);
    }
    EXPECT_EQ(game.text("one"), "a");
}

}  // namespace
}  // namespace tallowby
