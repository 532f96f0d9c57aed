/*
 * Two signed-in players meet in a match, see each other's downloaded pictures, and get the result
 * only once the ad after the game is over. The fixture prepares each game on its own through the
 * profile screen and the stored counters. The test then pairs the two, plays the duel out and
 * reads both screens.
 */
#include "contracts/pref_keys.h"
#include "player/profile/player_profile_manager.h"
#include "support/match_steps.h"
#include "support/services_test.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

class SocialMatch : public ServicesTest {
protected:
    /// Signs in from the profile, and is then due an ad after every game.
    HeadlessGame& arriveAs(const std::string& account) {
        HeadlessGame& game = arrive();
        for (const char* button : {"OpenProfileDataPanel", "FBLogin"}) {
            game.tap(button);
            game.wait(0.5);
        }
        game.type(account);
        game.tap("SignInTestAccount");
        game.wait(1);
        game.back();
        game.prefs().setInt(pref::kGamesFinished, 2);
        game.prefs().setInt(pref::kNewUserGames, 5);
        // Must be set before the match is played, as the ad is expected straight after it.
        adsOf(game).postAdsFrequencyCount = 1;
        return settle(game);
    }

    static bool shows(const Node& node, const Picture& picture) {
        const auto* image = dynamic_cast<const Image*>(&node);
        if (image && image->isShown() && image->picture() == picture) return true;
        return std::ranges::any_of(node.children(),
                                   [&](const Node* child) { return shows(*child, picture); });
    }

    static bool seesPictureOf(HeadlessGame& viewer, HeadlessGame& other) {
        const Picture picture = other.run([] { return PlayerProfileManager::instance().PlayerImage(); });
        // The name check comes first because two players without downloaded pictures could share
        // one, and finding it would prove nothing.
        return picture.name() == "downloaded" && shows(viewer.app().scenes().scene(), picture);
    }
};

TEST_F(SocialMatch, EachSeesTheOthersPictureAndTheResultComesAfterTheAd) {
    HeadlessGame& asha = arriveAs("Asha");
    HeadlessGame& ravi = arriveAs("Ravi");
    startMatch(asha, ravi);
    const Duel duel = awaitMatch(asha, ravi);
    EXPECT_TRUE(seesPictureOf(asha, ravi));
    EXPECT_TRUE(seesPictureOf(ravi, asha));

    playOut(duel, HitType::Two, HitType::Zero);
    EXPECT_TRUE(asha.sees("TestAd") && ravi.sees("TestAd"));
    EXPECT_EQ(resultShownOn(asha), "");
    // The wait on asha alone has to bring ravi's result too.
    asha.wait(8);
    EXPECT_EQ(resultShownOn(asha), "win");
    EXPECT_EQ(resultShownOn(ravi), "lose");
}

}  // namespace
}  // namespace tallowby
