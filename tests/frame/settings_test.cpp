/*
 * Checks the settings panel through its switches, the stored preferences and the sounds that the
 * game logs. Each test gets a game already launched with the panel in its first scene; toggle()
 * opens or closes it, and heard() shows which of the two audio slots still plays.
 */
#include "frame/audio_manager.h"
#include "frame/persistent_objects.h"
#include "frame/settings/setting_manager.h"
#include "support/game_test.h"

namespace tallowby {
namespace {

using testing::ElementsAre;

class InningsSettings : public GameTest {
protected:
    static void build(Node& root) {
        ensurePersistent<AudioManager>();
        root.attach<SettingManager>();
    }

    void toggle() {
        game.run([] { SettingManager::instance().OpenNCloseSettingPanel(); });
    }

    std::vector<std::string> heard() {
        // Without this, sounds from before the switch was tapped would count as heard.
        game.sounds().clear();
        game.run([] {
            AudioManager::instance().Play_InGameMusic();
            AudioManager::instance().Play_Six_Four_HitMusic();
        });
        return game.sounds();
    }

    HeadlessGame& game = launch({.firstScene = build});
};

TEST_F(InningsSettings, EachSwitchMutesItsOwnSlotsAndSurvivesARestart) {
    toggle();
    game.tap("soundOnOff");
    // The stored value is inverted: 1 under "soundOn" means that the sound is muted.
    EXPECT_EQ(game.prefs().getInt("soundOn"), 1);
    EXPECT_THAT(heard(), ElementsAre("sounds/game_music.wav"));

    game.tap("soundOnOff");
    game.tap("musicOnOff");
    game.restart();
    EXPECT_THAT(heard(), ElementsAre("sounds/cheer.wav"));
    toggle();
    EXPECT_TRUE(game.sees("musicOff") && game.sees("soundOn"));
}

TEST_F(InningsSettings, ReopeningWhileItClosesKeepsItOpenAndPaused) {
    bool paused = false;
    game.run([&] {
        SettingManager& panel = SettingManager::instance();
        panel.listen(panel.opening, [&] { paused = true; });
        panel.listen(panel.closing, [&] { paused = false; });
    });
    toggle();
    game.tap("OpenNCloseSettingPanel");
    // The closing event comes at once while the panel is still on screen; reopening must win over
    // that unfinished close.
    EXPECT_FALSE(paused);
    EXPECT_TRUE(game.sees("SettingPanel"));
    toggle();
    game.wait(1);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(game.sees("SettingPanel"));
}

}  // namespace
}  // namespace tallowby
