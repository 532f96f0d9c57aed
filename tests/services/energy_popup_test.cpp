#include "services/energy/energy_popup.h"

#include "frame/toast.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

using enum EnergyPopupKind;
using testing::ElementsAre;

class EnergyPopups : public ServicesTest {
protected:
    /// Opens the popup in a scene of its own, two energy short of full.
    HeadlessGame& open(EnergyPopupKind kind, const GameSetup& setup = {}) {
        HeadlessGame& game = arrive(setup);
        game.run([&] {
            walletOf(game).ReduceEnergy(2);
            walletOf(game).reduceDiamondForEnergy = 7;
            app().scenes().define("Popup", [kind](Node& root) {
                root.attach<ToastMessageHandler>();
                root.attach<EnergyPopup>(kind).open();
            });
            app().scenes().load("Popup");
        });
        game.wait(0.5);
        return game;
    }
};

TEST_F(EnergyPopups, EachKindChargesItsOwnPriceAndNothingWhenFull) {
    struct Case {
        EnergyPopupKind kind;
        int diamonds, coins;
        std::size_t events;
    };
    for (const Case c :
         {Case{Menu, 7, 0, 2}, Case{Challenge, 7, 0, 0}, Case{Match, 10, 0, 0}, Case{Practice, 0, 10, 0}}) {
        HeadlessGame& game = open(c.kind);
        EXPECT_EQ(game.text("Button_Get1Energy"), std::to_string(c.diamonds + c.coins));
        for (int press = 0; press < 3; ++press) game.tap("Button_Get1Energy");
        EXPECT_EQ(game.text(c.kind == Menu ? "currentEnergyPopupText" : "currentEnergyText"), "10/10");
        EXPECT_TRUE(game.sees(c.kind == Menu ? "toastMessageObj" : "toastMessage"));
        EXPECT_EQ(walletOf(game).diamonds(), 50 - 2 * c.diamonds);
        EXPECT_EQ(walletOf(game).coins(), 3000 - 2 * c.coins);
        EXPECT_EQ(eventsOf(game, "earn_energy").size(), c.events);
        game.quit();
    }
}

TEST_F(EnergyPopups, ShortOfDiamondsOrOfNetworkNothingChanges) {
    HeadlessGame& game = open(Challenge);
    game.net(false);
    game.tap("Button_Get1Energy");
    EXPECT_TRUE(game.text("toastText").starts_with(toast::kNoInternet));
    game.net(true);
    game.run([&] { walletOf(game).ReduceDiamonds(44); });
    game.tap("Button_Get1Energy");
    game.wait(0.5);
    game.tap("Button_Cancel");
    EXPECT_FALSE(game.sees("notEnoughPopup"));
    EXPECT_EQ(walletOf(game).energy(), 8);
    EXPECT_EQ(walletOf(game).diamonds(), 6);
}

TEST_F(EnergyPopups, AVideoPaysEvenWhenThePopupHasGoneAndItsButtonComesBack) {
    HeadlessGame& game = open(Menu);
    game.tap("Button_WatchAdVideo");
    game.tap("SkipTestAd");
    EXPECT_FALSE(game.sees("Button_WatchAdVideo"));
    game.waitFor("Button_WatchAdVideo", 5);
    game.tap("Button_WatchAdVideo");
    game.run([] { app().scenes().load("Popup"); });
    watchAd(game);
    EXPECT_EQ(walletOf(game).energy(), 9);
    EXPECT_THAT(eventsOf(game, "earn_energy"), ElementsAre(R"({"energy":"ad_watch"})"));
    EXPECT_THAT(eventsOf(game, "video_rewards"), ElementsAre(R"({"Video_Rewards":"energy_1"})"));
}

TEST_F(EnergyPopups, OnlyTheMatchGivesEnergyWithoutAVideo) {
    const GameSetup noVideos{
        .settings = R"({"testAds":{"noFill":["test-rtb-rewarded","test-rewarded","rewardedVideo"]}})"};
    EXPECT_FALSE(open(Challenge, noVideos).sees("Button_WatchAdVideo_Get1Energy"));
    HeadlessGame& game = open(Match, noVideos);
    game.tap("Button_WatchAdVideo_Get1Energy");
    EXPECT_EQ(walletOf(game).energy(), 9);
}

}  // namespace
}  // namespace tallowby
