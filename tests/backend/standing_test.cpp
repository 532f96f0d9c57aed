#include <filesystem>

#include "backend/backend_test.h"
#include "backend/leaderboard/board_reports.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bags/saved_draw.h"
#include "collection/bats/catalogue.h"
#include "platform/codecs.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "support/kill_sweep.h"
#include "support/pairwise.h"
#include "support/refusing_proxy.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

constexpr int kEpic = 2;
constexpr int kFps = 20;
constexpr int kFrameLimit = 2000;
const std::string kStandingKey = "StandingUpdates";

/// The updates that the player's earning and spending below sends.
constexpr HTTP_STATE kUpdates[] = {UPDATE_PROFILE_MATCH_DETAILS, UPDATE_PROFILE_RUN_MATCHES,
                                   UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT, UPDATE_PROFILE_SAVE_BAG_DATA,
                                   UPDATE_PROFILE_ENERGY_DATA};

class Standing : public BackendTest {
protected:
    /// Something of every kind of update.
    static void earnAndSpend(HeadlessGame& game) {
        game.run([] {
            EconomyManager& wallet = EconomyManager::instance();
            wallet.AddCoins(1853);
            wallet.AddDiamonds(12);
            wallet.AddXp(7);
            wallet.ReduceEnergy(2);
            PlayerProfileManager::instance().addToCareer({.challengeRuns = 40});
            addHttpRequest(UPDATE_PROFILE_RUN_MATCHES);
            AllAdsController::instance().coin.countVideo();
            addHttpRequest(UPDATE_PROFILE_VIDEO_ADS_TIME_COUNT);
            BagSlotManager::instance().AssignChestToInventory(kEpic, 4);
            BatNGlovesUpgradeManager::instance().batsData[2].addCards(3);
            BatNGlovesUpgradeManager::instance().saveAndStore();
        });
        game.wait(0.5);
    }

    /// A returning player whose first slot holds a ready Epic bag, and the backend knows it.
    HeadlessGame& withReadyBag() {
        HeadlessGame& game = player({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", kEpic}}, .fps = kFps});
        game.run([] {
            // Drawn already, so that every replay gets the same.
            SavedDraw(prefs(), 0)
                .save({.coinvalue = 900, .diamondValue = 7, .batCardsData = {{1}, {2}, {3}}});
            BagSlotManager::instance().SaveStringFromServer();
        });
        game.wait(0.5);
        return game;
    }

    /// What a bag can pay into.
    static Holdings paidInto(HeadlessGame& game) {
        const Holdings held = Holdings::of(game);
        return {.coins = held.coins, .diamonds = held.diamonds, .catalogue = held.catalogue};
    }

    static bool holdsBag(HeadlessGame& game) {
        return game.run([] { return BagSlotManager::instance().slots()[0].holdsBag(); });
    }

    /// Free coins, then the bag, by taps; on a second try only what the first left.
    static void collectAndOpen(HeadlessGame& game) {
        if (game.sees("CollectCoin") && game.node("CollectCoin").enabled) {
            game.tap("CollectCoin");
            game.wait(1.5);
        }
        openBag(game);
    }

    /// The bag's reveal, from the tap on its slot to the close of its panel.
    static void openBag(HeadlessGame& game) {
        if (!holdsBag(game)) return;
        revealUntil(game, [&] { return game.sees("Close_BagOpenPanel"); });
        game.tap("Close_BagOpenPanel");
        game.wait(1);
    }

    /// Opens the bag and plays its reveal frame by frame, tapping whenever the bag allows.
    static void revealUntil(HeadlessGame& game, const std::function<bool()>& done) {
        game.tap("ClickOnBag:0");
        game.waitFor("bagOpenPanel");
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, kFrameLimit);
            game.node("OpenBag").enabled ? game.tap("OpenBag") : game.frame();
        }
    }

    static int decoded(const Copy& copy, const std::string& key) {
        return Encrypt_DecryptData::getDecryptValue(copy.at(key));
    }

    /// The state of the first slot in such a copy.
    static BagState firstSlotOf(const Copy& copy) {
        const std::string slots = unzipText(decodeBase64(copy.at("SlotData")));
        return static_cast<BagState>(JsonReader::parse(slots)["0"]["bagState"].integer());
    }

    /// Each standing update went out once more, after the welcome where there was one.
    static void expectSentOnceAgain(HeadlessGame& game) {
        const std::vector<HTTP_STATE> sent = sentBy(game);
        const auto welcome = std::ranges::find(sent, WELCOME_API);
        for (const HTTP_STATE update : kUpdates) {
            EXPECT_EQ(std::ranges::count(sent, update), 1) << nameOf(update);
            if (welcome != sent.end()) {
                EXPECT_LT(welcome, std::ranges::find(sent, update)) << nameOf(update);
            }
        }
    }
};

TEST_F(Standing, WhatDidNotReachTheBackendGoesAgainUntilItHas) {
    struct Loss {
        std::string_view how;
        std::function<void(HeadlessGame&)> lose, regain;
    };
    const Loss losses[] = {
        {"the network goes and returns", [](HeadlessGame& game) { game.net(false); },
         [](HeadlessGame& game) { game.net(true); }},
        {"the server stops and an answer comes again", [this](HeadlessGame&) { stopServer(); },
         [this](HeadlessGame& game) {
             startServer();
             send(game, UPDATE_PROFILE_FTUE_COMPLETED);
         }},
        {"the server stops and the game is killed", [this](HeadlessGame&) { stopServer(); },
         [this](HeadlessGame& game) {
             game.kill();
             startServer();
             game.start();
             reachMainPanel(game);
         }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.how);
        HeadlessGame& game = player();
        const Copy before = onBackend(game);
        loss.lose(game);
        earnAndSpend(game);
        ASSERT_NE(onDevice(game), before);
        EXPECT_NE(game.prefs().getString(kStandingKey), "");

        game.log().clear();
        loss.regain(game);
        game.wait(1);
        EXPECT_EQ(onBackend(game), onDevice(game));
        EXPECT_EQ(game.prefs().getString(kStandingKey), "");
        expectSentOnceAgain(game);
    }
}

/// The server may come back on its last good copy, which lacks what came after it, or with nothing.
TEST_F(Standing, WhatTheBackendLostComesBackWholeFromTheDeviceThatHoldsIt) {
    namespace fs = std::filesystem;
    const std::string kept = serverFolder().path() + ".kept";
    const auto keep = [&] {
        fs::remove_all(kept);
        fs::copy(serverFolder().path(), kept, fs::copy_options::recursive);
    };
    const auto emptyTheStore = [&] {
        for (const auto& file : fs::directory_iterator(serverFolder().path())) fs::remove_all(file.path());
    };
    struct Loss {
        std::string_view how;
        std::function<void()> lose;
    };
    const Loss losses[] = {
        {"it goes back to a copy from before the changes",
         [&] {
             emptyTheStore();
             fs::copy(kept, serverFolder().path(), fs::copy_options::recursive);
         }},
        {"it starts with nothing", emptyTheStore},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.how);
        HeadlessGame& game = player();
        stopServer();
        keep();
        startServer();
        earnAndSpend(game);
        ASSERT_EQ(onBackend(game), onDevice(game));
        const Copy earned = onDevice(game);

        stopServer();
        loss.lose();
        startServer();
        // So that the test shows something: an account that the server no longer has reads as nothing.
        const auto backendNow = [&]() -> Copy {
            try {
                return onBackend(game);
            } catch (const std::exception&) {
                return {};
            }
        };
        ASSERT_NE(backendNow(), earned);
        game.kill();
        game.start();
        reachMainPanel(game);
        game.wait(1);
        EXPECT_EQ(onDevice(game), earned);
        EXPECT_EQ(onBackend(game), earned);
    }
    fs::remove_all(kept);
}

TEST_F(Standing, ARefusedUpdateIsTriedAgainOnItsPaceUntilTheBackendTakesIt) {
    HeadlessGame& game = player();
    const std::string claimKey = TimerRewardsEngine::claimedKey(TimerRewardsEngine::COINS);
    const std::string claim = game.prefs().getString(claimKey);
    game.prefs().setString(claimKey, std::string(5000, 'x'));
    game.log().clear();
    send(game, UPDATE_PROFILE_COIN_TIMER);
    EXPECT_EQ(game.prefs().getString(kStandingKey), "35");
    EXPECT_TRUE(game.logged("The backend refused UPDATE_PROFILE_COIN_TIMER with code"));

    // A backend that goes on refusing is asked a few times a minute, never flooded.
    game.wait(60);
    EXPECT_THAT(timesSent(game, UPDATE_PROFILE_COIN_TIMER), testing::AllOf(testing::Ge(4), testing::Le(9)));
    EXPECT_EQ(game.prefs().getString(kStandingKey), "35");

    game.prefs().setString(claimKey, claim);
    game.wait(17);
    EXPECT_EQ(game.prefs().getString(kStandingKey), "");
    EXPECT_EQ(serverProfileOf(game)["coinClaim"].text(), claim);
}

/// A bag opened while the backend answers with anything but an acceptance, and a coin video once it
/// accepts again: the bag's opening goes again too, and the backend is never left with the bag's
/// coins and the bag still ready.
TEST_F(Standing, AnAnswerThatIsNotAnAcceptanceIsNoAnswer) {
    const char* answers[] = {R"({"Result": "Error", "Code": 400, "Message": "busy"})",
                             "<html><h1>502 Bad Gateway</h1></html>", R"({"Result": "OK", "Da)"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        RefusingProxy backend(serverAddress(), "", answer);
        backend.refuse(false);
        HeadlessGame& game =
            player({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", kEpic}},
                    .settings = fmt::format(R"({{"addresses": {{"backend": "{}"}}}})", backend.url()),
                    .fps = kFps});
        game.run([] {
            SavedDraw(prefs(), 0)
                .save({.coinvalue = 900, .diamondValue = 7, .batCardsData = {{1}, {2}, {3}}});
            BagSlotManager::instance().SaveStringFromServer();
        });
        game.wait(0.5);
        backend.refuse(true);
        openBag(game);
        backend.refuse(false);
        ASSERT_TRUE(game.waitUntil([&] { return game.node("RewardAdsCoin").enabled; }, 10));
        game.tap("RewardAdsCoin");
        press(game, "CloseTestAd");
        game.wait(1.5);

        const Copy backendCopy = onBackend(game);
        if (firstSlotOf(backendCopy) == BagState::Ready) {
            EXPECT_EQ(decoded(backendCopy, "diamonds"), 50) << "the bag paid and is still ready";
        }
        game.wait(20);
        EXPECT_EQ(onBackend(game), onDevice(game));
        EXPECT_EQ(game.prefs().getString(kStandingKey), "");
        game.kill();
    }
}

/// The calls of one path that reached the proxy, by the moments on the test's clock at which new
/// ones had come: the calls of one round (an update and the one sent beside it) count once.
class Rounds {
public:
    Rounds(HeadlessGame& game, const RefusingProxy& proxy, const ManualClock& clock)
        : game_(game), seen_(proxy.requestCount()) {
        game.betweenFrames = [this, &proxy, &clock] {
            const int count = proxy.requestCount();
            if (count > seen_) at.push_back(clock.steadySeconds());
            seen_ = count;
        };
    }
    ~Rounds() { game_.betweenFrames = nullptr; }
    Rounds(const Rounds&) = delete;
    Rounds& operator=(const Rounds&) = delete;

    /// Each round came the pace's wait after the one before it: not sooner, and not much later
    /// than the frames that its answer and the account's check take. What the first round after
    /// the mend brings about (a report that waited behind it) is no repeat.
    void expectPaced(Pace pace, double mended = kNever) const {
        double wait = pace.firstSeconds;
        const auto repeats = std::ranges::find_if(at, [mended](double round) { return round >= mended; });
        const std::size_t count = repeats == at.end() ? at.size() : repeats - at.begin() + 1;
        for (std::size_t round = 1; round < count; ++round) {
            const double gap = at[round] - at[round - 1];
            EXPECT_GE(gap, wait - kEarlySeconds) << "round " << round << " came too soon";
            EXPECT_LE(gap, wait + kLateSeconds) << "round " << round << " was not asked again on the pace";
            wait = std::min(wait * 2, pace.longestSeconds);
        }
    }

    std::vector<double> at;

    static constexpr double kNever = std::numeric_limits<double>::infinity();

private:
    /// A call counted in the frame after it arrived.
    static constexpr double kEarlySeconds = 0.1;
    /// The answer, the account's check and its answer, at the sweep's frame rate.
    static constexpr double kLateSeconds = 0.5;

    HeadlessGame& game_;
    int seen_;
};

/// Whatever keeps the backend's answer from being an acceptance, and whenever it is mended, every
/// request is asked again on its pace, and no more often, for as long as the game runs, the first
/// welcome of a run and the server's time included; and the backend ends with what the device holds.
/// A second change sent while the first request is on its way, which the backend takes, must not
/// settle the second; an acceptance starts the pace afresh; a board's report is booked once.
TEST_F(Standing, EveryRequestThatIsNotTakenIsAskedAgainOnItsPace) {
    using enum RefusingProxy::Failure;
    struct Kind {
        std::string_view name;
        std::string path;
        Pace pace;
        /// A change that the request reports, or one that waits for it.
        std::function<void(HeadlessGame&)> change;
        /// It has changes of its own to send.
        bool reports = true;
    };
    int runs = 0;
    const Kind kinds[] = {
        {"the first welcome of a run", "profile/WelcomeAPI", pace::kStanding,
         [](HeadlessGame& game) { game.run([] { EconomyManager::instance().AddCoins(210); }); }, false},
        {"the server's time", "util/GetCountry", pace::kServerTime,
         [](HeadlessGame& game) {
             game.pause();
             game.resume();
         },
         false},
        {"a profile update", "profile/UpdateProfile", pace::kStanding,
         [](HeadlessGame& game) { game.run([] { EconomyManager::instance().AddCoins(130); }); }},
        {"the catalogue's store", "storage/StoreData", pace::kStanding,
         [](HeadlessGame& game) {
             game.run([] {
                 BatNGlovesUpgradeManager::instance().batsData[2].addCards(3);
                 BatNGlovesUpgradeManager::instance().saveAndStore();
             });
         }},
        {"today's board", "leaderboard/UpdateAndGetLeaderboard", pace::kStanding,
         [&runs](HeadlessGame& game) {
             runs += 17;
             game.run([] {
                 reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 17);
                 addHttpRequest(UPDATE_CHALLENGE_TODAY_LEADERBOARD);
             });
         }},
    };
    struct Miss {
        std::string_view name;
        RefusingProxy::Failure failure;
        std::string answer{};
        int status = 200;
    };
    const Miss misses[] = {
        {"a refusal", Answer, R"({"Result": "Error", "Code": 400, "Message": "busy"})"},
        {"an HTML page", Answer, "<html><body>Sign in to use this network</body></html>"},
        {"an HTML error page", Answer, "<html><h1>502 Bad Gateway</h1></html>", 502},
        {"an unreadable body", Answer, R"({"Result": "OK", "Da)"},
        {"a lost reply", LoseReply},
        {"a cut connection", Cut},
    };
    enum class Mend { Soon, Late, AfterARestart };
    const std::pair<Mend, std::string_view> mends[] = {
        {Mend::Soon, "mended after a few tries"},
        {Mend::Late, "mended once the pace is at its longest"},
        {Mend::AfterARestart, "mended after a restart"},
    };
    /// Past the first wait of each pace.
    constexpr double kSoonSeconds = 5;
    constexpr double kLateSeconds = 40;
    /// Longer than the longest wait, and the round it starts.
    constexpr double kSettleSeconds = 20;

    for (const std::vector<int>& row :
         sweepCases({std::ssize(kinds), std::ssize(misses), std::ssize(mends), 2})) {
        const Kind& kind = kinds[row[0]];
        const Miss& miss = misses[row[1]];
        const auto [mend, mendName] = mends[row[2]];
        const bool secondInFlight = row[3] == 1 && kind.reports;
        SCOPED_TRACE(fmt::format("{}, {}, {}{}", kind.name, miss.name, mendName,
                                 secondInFlight ? ", a second change on the way" : ""));
        runs = 0;
        RefusingProxy proxy(serverAddress(), kind.path, miss.answer);
        proxy.failWith(miss.failure, miss.answer, miss.status);
        proxy.refuse(false);
        HeadlessGame& game = player(
            {.settings = fmt::format(R"({{"addresses": {{"backend": "{}"}}}})", proxy.url()), .fps = kFps});
        proxy.refuse(true);
        std::optional<Rounds> rounds(std::in_place, game, proxy, simulation.clock());
        const auto newRun = [&] {
            rounds->expectPaced(kind.pace);
            game.kill();
            rounds.emplace(game, proxy, simulation.clock());
            game.start();
            reachMainPanel(game);
        };
        if (kind.path.ends_with("WelcomeAPI")) newRun();
        // In one frame: the first request reaches the backend, and the second misses.
        if (secondInFlight) {
            proxy.letThrough(1);
            kind.change(game);
        }
        kind.change(game);
        game.wait(mend == Mend::Late ? kLateSeconds : kSoonSeconds);
        if (mend == Mend::AfterARestart) {
            newRun();
            game.wait(kSoonSeconds);
        }
        if (rounds->at.size() < 2) {
            ADD_FAILURE() << "never asked again";
            game.kill();
            continue;
        }
        proxy.refuse(false);
        const double mended = simulation.clock().steadySeconds();
        game.wait(kSettleSeconds);
        rounds->expectPaced(kind.pace, mended);

        if (kind.reports) {
            // Taken, so the next miss waits the first wait again.
            rounds.emplace(game, proxy, simulation.clock());
            proxy.refuse(true);
            kind.change(game);
            game.wait(kSoonSeconds);
            EXPECT_GE(rounds->at.size(), 3U) << "the pace did not start afresh";
            rounds->expectPaced(kind.pace, simulation.clock().steadySeconds());
            proxy.refuse(false);
            game.wait(kSettleSeconds);
        }
        rounds.reset();

        EXPECT_TRUE(game.run([] { return HttpRequestHandler::instance().requestList.standing.welcomed(); }));
        EXPECT_TRUE(game.run(isServerTimeReady));
        EXPECT_EQ(onBackend(game), onDevice(game));
        EXPECT_EQ(game.prefs().getString(kStandingKey), "");
        if (runs > 0) {
            const JsonReader board = JsonReader::parse(ask(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD));
            EXPECT_EQ(board["mine"]["value"].integer(), runs);
        }
        game.kill();
    }
}

/// Free coins collected while the server is down, then a ready bag opened: when the server returns,
/// the bag's opening reaches the backend before the payout that stood already, so that the backend
/// never holds the bag ready and what it paid.
TEST_F(Standing, APayoutThatStoodBeforeTheBagWaitsForTheBag) {
    HeadlessGame& game = withReadyBag();
    stopServer();
    collectAndOpen(game);
    ASSERT_FALSE(holdsBag(game));
    game.log().clear();
    startServer();
    game.wait(20);

    const std::vector<std::string>& log = game.log();
    const auto first = [&log](std::string_view start) {
        return std::ranges::find_if(log,
                                    [start](const std::string& line) { return line.starts_with(start); });
    };
    const auto bagTaken = first("Json  Data  :    UPDATE_PROFILE_SAVE_BAG_DATA");
    ASSERT_NE(bagTaken, log.end());
    for (const HTTP_STATE payout : {UPDATE_PROFILE_MATCH_DETAILS, STORE_DATA_API}) {
        EXPECT_LT(bagTaken, first(fmt::format("{} {{", nameOf(payout)))) << nameOf(payout) << " went first";
    }
    EXPECT_EQ(onBackend(game), onDevice(game));
    EXPECT_EQ(game.prefs().getString(kStandingKey), "");
}

/// A change held back behind the bag while an earlier request of its kind is on its way is not
/// taken as sent when that request is accepted.
TEST_F(Standing, AChangeHeldBackWhileItsKindIsOnItsWayGoesOutAfterIt) {
    HeadlessGame& game = player();
    game.run([] {
        EconomyManager::instance().AddCoins(100);
        BagSlotManager::instance().AssignChestToInventory(kEpic, 4);
        EconomyManager::instance().AddCoins(20);
    });
    game.wait(1);
    EXPECT_EQ(onBackend(game), onDevice(game));
    EXPECT_EQ(game.prefs().getString(kStandingKey), "");
}

TEST_F(Standing, WhatAnEarlierVersionOrADamagedFileLeftStandingIsReadSafely) {
    HeadlessGame& game = player();
    game.run([] {
        BatNGlovesUpgradeManager::instance().batsData[2].addCards(3);
        BatNGlovesUpgradeManager::instance().SaveClass_into_Local();
    });
    game.quit();
    // A store of the bats, as an earlier version kept it, and a deletion among the updates.
    // Written by hand, and so with no checksum: as an earlier version wrote the file.
    std::string preferences = folderOf(game).read("preferences.json");
    preferences.erase(preferences.rfind(",\"~checksum\""));
    // Last, to be read over what the file holds.
    preferences += R"(, "BatDataStanding": 1, "StandingUpdates": "28,x,7"})";
    folderOf(game).write("preferences.json", preferences);
    game.log().clear();
    game.start();
    reachMainPanel(game).wait(1);

    EXPECT_TRUE(game.isRunning());
    EXPECT_EQ(timesSent(game, DELETE_PROFILE_API_DEBUG), 0);
    EXPECT_EQ(timesSent(game, UPDATE_PROFILE_FLAG), 1);
    EXPECT_EQ(onBackend(game)["batData"], onDevice(game)["batData"]);
    EXPECT_FALSE(game.prefs().has("BatDataStanding"));
    EXPECT_EQ(game.prefs().getString(kStandingKey), "");
}

TEST_F(Standing, AKillOrALostAnswerAtAnyPointLeavesTheBackendInStep) {
    const auto check = [](HeadlessGame& game) {
        EXPECT_EQ(onBackend(game), onDevice(game));
        EXPECT_EQ(game.prefs().getString(kStandingKey), "");
    };
    const Holdings held = sweepKills(
        {[this]() -> HeadlessGame& { return withReadyBag(); }, collectAndOpen, collectAndOpen, check});
    EXPECT_EQ(held.bags, 0);
}

TEST_F(Standing, ABagOpenedWhileTheServerWasDownIsGoneForTheNextDeviceAndTheFirstStartsAfresh) {
    HeadlessGame& first = withReadyBag();
    logInFromSettings(first);
    press(first, "CloseSettingPanel");
    stopServer();
    collectAndOpen(first);
    first.kill();
    startServer();
    first.start();
    reachMainPanel(first).wait(1);
    const Copy earned = onDevice(first);

    HeadlessGame& second = player();
    stopServer();
    second.run([] { EconomyManager::instance().AddCoins(111); });
    second.wait(0.5);
    startServer();
    logInFromSettings(second);
    second.wait(1);
    for (const char* key : {"coins", "diamonds", "xpLevel", "batData"}) {
        EXPECT_EQ(onDevice(second)[key], earned.at(key)) << key;
        EXPECT_EQ(onBackend(second)[key], earned.at(key)) << key;
    }
    EXPECT_FALSE(holdsBag(second));

    // The account has moved, and the first device starts again as a newcomer.
    first.restart();
    first.waitFor("Button_Guest");
    EXPECT_FALSE(holdsBag(first));
}

/// Another device signs in to the account of one killed anywhere in a bag's reveal, either while
/// that one lies killed or once it is back. It finds the bag ready only as long as the account holds
/// nothing of what the bag pays, and never more than the bag pays.
TEST_F(Standing, ABagThatHasBegunToPayIsNeverOfferedToAnotherDevice) {
    int accounts = 0;
    std::string account;
    const auto arrange = [&]() -> HeadlessGame& {
        HeadlessGame& first = withReadyBag();
        account = fmt::format("Asha {}", ++accounts);
        logInFromSettings(first, account);
        press(first, "CloseSettingPanel");
        return first;
    };
    HeadlessGame& undisturbed = arrange();
    const Holdings before = paidInto(undisturbed);
    openBag(undisturbed);
    const Holdings after = paidInto(undisturbed);
    undisturbed.kill();

    int offered = 0;
    int withheld = 0;
    for (const bool firstReturns : {false, true}) {
        SCOPED_TRACE(firstReturns ? "once the first is back" : "while the first lies killed");
        forEachKill({arrange, openBag}, [&](HeadlessGame& first) {
            if (firstReturns) {
                first.start();
                reachMainPanel(first).wait(1);
            }
            HeadlessGame& second = player();
            logInFromSettings(second, account);
            second.wait(1);

            const Holdings adopted = paidInto(second);
            if (holdsBag(second)) {
                ++offered;
                EXPECT_EQ(adopted, before);
            } else {
                ++withheld;
                EXPECT_LE(adopted.coins, after.coins);
                EXPECT_LE(adopted.diamonds, after.diamonds);
            }
            if (firstReturns) {
                EXPECT_EQ(adopted, paidInto(first));
                first.kill();
            }
            second.kill();
        });
    }
    EXPECT_GT(offered, 0);
    EXPECT_GT(withheld, 0);
}

TEST_F(Standing, APauseThatTakesBackAllABagPaidOffersItAgainUntilTheResume) {
    HeadlessGame& game = withReadyBag();
    const auto coins = [&game] { return game.run([] { return EconomyManager::instance().coins(); }); };
    const int before = coins();
    revealUntil(game, [&] { return coins() > before; });
    game.wait(0.1);
    EXPECT_EQ(firstSlotOf(onBackend(game)), BagState::Empty);

    game.pause();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(firstSlotOf(onDevice(game)), BagState::Ready);

    game.resume();
    game.wait(0.5);
    EXPECT_EQ(firstSlotOf(onBackend(game)), BagState::Empty);
    EXPECT_EQ(onBackend(game), onDevice(game));
}

TEST_F(Standing, TheBackendsNewerCopyIsNeverSentOver) {
    // The energy stays the device's own at any welcome, so its update must still go.
    const auto loseCoins = [this](HeadlessGame& game) {
        stopServer();
        game.run([] {
            EconomyManager::instance().AddCoins(1853);
            EconomyManager::instance().ReduceEnergy(1);
        });
        game.wait(0.5);
        startServer();
    };

    // At a welcome, a higher level on the backend takes the profile over.
    HeadlessGame& behind = player();
    loseCoins(behind);
    // As if another device had played on: a body of higher values, of which this game hears nothing.
    const auto setWallet = [&behind](const std::string& level, const std::string& coins) {
        return behind.run([&] {
            EconomyManager& wallet = EconomyManager::instance();
            auto before = std::pair{wallet.masterXpLevel(), wallet.masterCoins()};
            wallet.setMasterXpLevel(level);
            wallet.setMasterCoins(coins);
            return before;
        });
    };
    const auto [level, coins] = setWallet(coded(5), coded(777));
    ask(behind, UPDATE_PROFILE_MATCH_DETAILS);
    setWallet(level, coins);
    behind.kill();
    behind.log().clear();
    behind.start();
    reachMainPanel(behind).wait(1);
    EXPECT_EQ(onDevice(behind)["coins"], coded(777));
    EXPECT_EQ(onBackend(behind)["coins"], coded(777));
    EXPECT_EQ(timesSent(behind, UPDATE_PROFILE_MATCH_DETAILS), 0);
    EXPECT_EQ(onBackend(behind)["energy"], onDevice(behind)["energy"]);
    EXPECT_EQ(behind.prefs().getString(kStandingKey), "");

    // A profile deleted on the backend wipes the device, and nothing of it goes out.
    HeadlessGame& deleted = player();
    loseCoins(deleted);
    ask(deleted, DELETE_PROFILE_API_DEBUG);
    deleted.log().clear();
    deleted.restart();
    deleted.waitFor("Button_Guest");
    EXPECT_EQ(timesSent(deleted, UPDATE_PROFILE_MATCH_DETAILS), 0);
    EXPECT_EQ(deleted.prefs().getString(kStandingKey), "");
}

/// Where a device takes the backend's copy of everything, nothing that it had standing of its own
/// is left to go out over that copy; only what the adoption itself reports stands.
TEST_F(Standing, AnAdoptionOfEverythingDropsAllThatStood) {
    struct Adoption {
        std::string_view how;
        HTTP_STATE reply;
        std::function<std::string(HeadlessGame&)> copy;
    };
    const Adoption adoptions[] = {
        {"a welcome that registers a new player", WELCOME_API,
         [](HeadlessGame& game) {
             game.run([] { PlayerProfileManager::instance().setPlayerUser_Id(-1); });
             return ask(game, WELCOME_API);
         }},
        {"an account found by a social login", GET_PROFILE_API,
         [this](HeadlessGame& game) {
             HeadlessGame& owner = player({.seed = 7});
             game.run(
                 [id = userIdOf(owner)] { HttpRequestHandler::instance().requestList.FoundUserid = id; });
             const std::string reply = ask(game, GET_PROFILE_API);
             owner.kill();
             return reply;
         }},
    };
    // Not the coin videos' count, which a found account's adoption reports again of itself.
    const HTTP_STATE own[] = {UPDATE_PROFILE_MATCH_DETAILS, UPDATE_PROFILE_SAVE_BAG_DATA,
                              UPDATE_PROFILE_ENERGY_DATA, UPDATE_PROFILE_COIN_TIMER,
                              UPDATE_PROFILE_FTUE_COMPLETED};
    for (const Adoption& adoption : adoptions) {
        SCOPED_TRACE(adoption.how);
        HeadlessGame& game = player();
        const std::string reply = adoption.copy(game);
        game.run([&] {
            for (const HTTP_STATE state : own) raiseStanding(state);
            HttpRequestHandler::instance().requestList.responce(reply, adoption.reply);
            for (const HTTP_STATE state : own) EXPECT_FALSE(stands(state)) << nameOf(state);
        });
        game.kill();
    }
}

}  // namespace
}  // namespace tallowby
