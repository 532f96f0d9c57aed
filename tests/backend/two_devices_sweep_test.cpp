#include <functional>

#include "backend/backend_test.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bags/saved_draw.h"
#include "collection/bats/catalogue.h"
#include "platform/codecs.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "support/batting_steps.h"
#include "support/pairwise.h"
#include "support/refusing_proxy.h"
#include "support/solo_steps.h"

/// One account on two devices and a bad network, through the real server: device A loses the backend
/// in one of every way, earns or spends meanwhile and comes back; device B signs in to the account
/// before or after that, and plays on it or only looks. One checker holds for every case: A, B and
/// the backend agree, no bag is opened twice, nothing earned is lost but by the one-device rule's own
/// wipe, and nothing bought on B is undone.
namespace tallowby {
namespace {

using enum HTTP_STATE;
using Failure = RefusingProxy::Failure;

constexpr int kEpic = 2;
constexpr int kBagDiamonds = 7;
/// The most that an Epic bag that was not drawn beforehand pays.
constexpr int kMostEpicDiamonds = 13;
constexpr int kMostEpicCoins = 1500;
constexpr int kFps = 20;
/// The bats that A, and B, upgrade; both have the cards for it.
constexpr int kBatOfA = 3;
constexpr int kBatOfB = 4;
constexpr int kFramesBeforeTheKill = 3;
/// A device that signs in to an account starts a coin-video allowance of its own where its own
/// window has ended, and tells the backend; what A had left of its window is not B's.
const std::set<std::string> kOwnAllowance{"CoinCountRewardADS", "CoinTimeRewardADS"};

enum class Loss { NetworkOff, ServerStopped, ServerKilled, ReplyLost, Refusal, ErrorPage, Unreadable };
enum class Earning { FreeCoins, Video, ReadyBag, BatUpgrade, ChallengeWon };
enum class Return { IdleOnMenu, Restart };
enum class SignIn { BeforeAIsBack, AfterAIsBack };
enum class OnB { Plays, OnlyLooks };

constexpr const char* kLosses[] = {"network off", "server stopped",  "server killed",  "reply lost",
                                   "refused",     "HTML error page", "unreadable body"};
constexpr const char* kEarnings[] = {"free coins", "a video", "a ready bag opened", "a bat upgraded",
                                     "a Challenge won"};
constexpr const char* kReturns[] = {"network back while idle on the menu", "a restart"};
constexpr const char* kSignIns[] = {"B signs in before A is back", "B signs in after"};
constexpr const char* kOnB[] = {"B plays", "B only looks"};

struct Case {
    Loss loss;
    Earning earning;
    Return comeback;
    SignIn signIn;
    OnB onB;

    std::string name() const {
        return fmt::format("{}, {}, {}, {}, {}", kLosses[static_cast<int>(loss)],
                           kEarnings[static_cast<int>(earning)], kReturns[static_cast<int>(comeback)],
                           kSignIns[static_cast<int>(signIn)], kOnB[static_cast<int>(onB)]);
    }
};

std::vector<int> columnSizes() {
    const auto sizeOf = [](const auto& column) { return static_cast<int>(std::size(column)); };
    return {sizeOf(kLosses), sizeOf(kEarnings), sizeOf(kReturns), sizeOf(kSignIns), sizeOf(kOnB)};
}
/// What the checker checks depends on when B signs in, and on whether B plays.
const KeyColumns kCheckedBy{3, 4};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const std::vector<int>& values : sweepCases(columnSizes(), kCheckedBy)) {
        all.push_back({static_cast<Loss>(values[0]), static_cast<Earning>(values[1]),
                       static_cast<Return>(values[2]), static_cast<SignIn>(values[3]),
                       static_cast<OnB>(values[4])});
    }
    return all;
}

/// The other sweep: A stays on the account that B takes over, and both act on it at the same moment.
enum class AfterSignIn { AStaysOnline, ARestarts };
enum class Act { Nothing, OpenBag, FreeCoins, Upgrade };
enum class InFlight { None, HeldAcrossTheTakeover };

constexpr const char* kAfterSignIns[] = {"A stays online", "A restarts"};
constexpr const char* kActs[] = {"nothing", "opens the ready bag", "claims the free coins", "upgrades a bat"};
constexpr const char* kInFlights[] = {"nothing in flight",
                                      "A's free coins held in flight across the takeover"};

struct AtOnce {
    AfterSignIn afterSignIn;
    Act onA;
    Act onB;
    InFlight inFlight;

    std::string name() const {
        return fmt::format("{}, then A {} and B {}, {}", kAfterSignIns[static_cast<int>(afterSignIn)],
                           kActs[static_cast<int>(onA)], kActs[static_cast<int>(onB)],
                           kInFlights[static_cast<int>(inFlight)]);
    }
};

std::vector<AtOnce> casesAtOnce() {
    const auto sizeOf = [](const auto& column) { return static_cast<int>(std::size(column)); };
    std::vector<AtOnce> all;
    // What B does decides what the checker checks.
    for (const std::vector<int>& values :
         sweepCases({sizeOf(kAfterSignIns), sizeOf(kActs), sizeOf(kActs), sizeOf(kInFlights)}, {2})) {
        all.push_back({static_cast<AfterSignIn>(values[0]), static_cast<Act>(values[1]),
                       static_cast<Act>(values[2]), static_cast<InFlight>(values[3])});
    }
    return all;
}

class TwoDevices : public BackendTest {
protected:
    /// The energy is left out, as each device keeps its own refill clock.
    static Copy withoutEnergy(Copy copy) {
        copy.erase("energy");
        return copy;
    }
    static Copy onDevice(HeadlessGame& game) { return withoutEnergy(BackendTest::onDevice(game)); }

    /// What each earning changes on the device that earns it.
    static std::string earnedIn(Earning earning) {
        switch (earning) {
            case Earning::FreeCoins:
            case Earning::Video: return "coins";
            case Earning::ReadyBag: return "diamonds";
            case Earning::BatUpgrade: return "batData";
            case Earning::ChallengeWon: return "challengeTotalRuns";
        }
        return {};
    }
    /// A video pays nothing while the backend is lost in any of these ways, nor a bag or an upgrade
    /// without the network: they are refused on the device.
    static bool earnsWithout(Loss loss, Earning earning) {
        const bool needsTheNetwork = earning == Earning::ReadyBag || earning == Earning::BatUpgrade;
        return earning != Earning::Video && (loss != Loss::NetworkOff || !needsTheNetwork);
    }
    static Copy onBackend(HeadlessGame& game) { return withoutEnergy(BackendTest::onBackend(game)); }

    static int decoded(const Copy& copy, const std::string& key) {
        return Encrypt_DecryptData::getDecryptValue(copy.at(key));
    }

    static int levelOf(HeadlessGame& game, int batId) {
        return game.run(
            [batId] { return BatNGlovesUpgradeManager::instance().findBat(batId)->currentBatUpgradeLevel; });
    }

    static bool holdsBag(HeadlessGame& game) {
        return game.run([] { return BagSlotManager::instance().slots()[0].holdsBag(); });
    }

    /// On its main panel, signed in to the account, with a ready Epic bag and two bats ready for an
    /// upgrade, all of which the backend knows.
    HeadlessGame& deviceA(const RefusingProxy& proxy, const std::string& account) {
        HeadlessGame& game =
            player({.preferences = {{"BAG_STATE0", 3}, {"BAG_ID0", kEpic}},
                    .settings = fmt::format(R"({{"addresses": {{"backend": "{}"}}}})", proxy.url()),
                    .fps = kFps});
        game.run([] {
            SavedDraw(prefs(), 0)
                .save({.coinvalue = 900, .diamondValue = kBagDiamonds, .batCardsData = {{1}, {2}, {3}}});
            BagSlotManager::instance().SaveStringFromServer();
            for (const int batId : {kBatOfA, kBatOfB}) {
                Bat& bat = *BatNGlovesUpgradeManager::instance().findBat(batId);
                bat.isLock = false;
                bat.currentBatUpgradeLevel = 1;
                bat.currentCards = 30;
            }
            BatNGlovesUpgradeManager::instance().saveAndStore();
            // So that B, which takes the account over, is past the first run too.
            addHttpRequest(UPDATE_PROFILE_FTUE_COMPLETED);
        });
        game.wait(0.5);
        logInFromSettings(game, account);
        press(game, "CloseSettingPanel");
        game.wait(1);
        return game;
    }

    /// The loss begins, for device A alone.
    void lose(HeadlessGame& a, RefusingProxy& proxy, Loss loss) {
        switch (loss) {
            case Loss::NetworkOff: return a.net(false);
            case Loss::ServerStopped: return stop();
            case Loss::ServerKilled: {
                // A few frames into the earning, with its requests in flight.
                auto frames = std::make_shared<int>(0);
                a.betweenFrames = [this, frames] {
                    if (++*frames == kFramesBeforeTheKill) stop();
                };
                return;
            }
            case Loss::ReplyLost: proxy.failWith(Failure::LoseReply); break;
            case Loss::Refusal:
                proxy.failWith(Failure::Answer, R"({"Result": "Error", "Code": 400, "Message": "busy"})");
                break;
            case Loss::ErrorPage:
                proxy.failWith(Failure::Answer, "<html><h1>502 Bad Gateway</h1></html>");
                break;
            case Loss::Unreadable: proxy.failWith(Failure::Answer, R"({"Result": "OK", "Da)"); break;
        }
        proxy.refuse(true);
    }

    void stop() {
        stopServer();
        serverDown_ = true;
    }

    void restore() {
        if (std::exchange(serverDown_, false)) startServer();
    }

    /// The server is back for B, but not yet for A.
    void serveOnlyB(RefusingProxy& proxy) {
        if (!serverDown_) return;
        proxy.failWith(Failure::Cut);
        proxy.refuse(true);
        restore();
    }

    void endLoss(HeadlessGame& a, RefusingProxy& proxy) {
        a.net(true);
        restore();
        proxy.refuse(false);
    }

    static void tapIfEnabled(HeadlessGame& game, std::string_view name) {
        if (game.sees(name) && game.node(name).enabled) game.tap(name);
    }

    /// A earns or spends by ordinary taps; with the network gone some of it is refused.
    static void earn(HeadlessGame& a, Earning earning) {
        switch (earning) {
            case Earning::FreeCoins: tapIfEnabled(a, "CollectCoin"); return a.wait(1.5);
            case Earning::Video:
                tapIfEnabled(a, "RewardAdsCoin");
                if (a.sees("CloseTestAd") || a.waitUntil([&] { return a.sees("CloseTestAd"); }, 2))
                    press(a, "CloseTestAd");
                return a.wait(1.5);
            case Earning::ReadyBag: return openBag(a);
            case Earning::BatUpgrade:
                press(a, "OpenBatSystem");
                press(a, fmt::format("UpgradeBat:{}", kBatOfA));
                press(a, "Close_BatNGlovesUpdatePanel");
                return a.wait(0.5);
            case Earning::ChallengeWon: batUntil(a, "ChallengeCompletePanel", HitType::Six); return goHome(a);
        }
    }

    /// Without a network the bag stays shut.
    static void openBag(HeadlessGame& game) {
        game.tap("ClickOnBag:0");
        if (!game.waitUntil([&] { return game.sees("bagOpenPanel"); }, 2)) return;
        for (int frame = 0; !game.sees("Close_BagOpenPanel"); ++frame) {
            ASSERT_LT(frame, 2000);
            game.node("OpenBag").enabled ? game.tap("OpenBag") : game.frame();
        }
        game.tap("Close_BagOpenPanel");
        game.wait(1);
    }

    /// B signs in to the account, and buys an upgrade on it or only looks. Gives what B found.
    Copy signInB(HeadlessGame& b, const std::string& account, OnB onB) {
        logInFromSettings(b, account);
        press(b, "CloseSettingPanel");
        b.wait(2);
        const Copy found = onDevice(b);
        if (onB == OnB::Plays) {
            press(b, "OpenBatSystem");
            press(b, fmt::format("UpgradeBat:{}", kBatOfB));
            press(b, "Close_BatNGlovesUpdatePanel");
            b.wait(1);
        }
        return found;
    }

    static void comeBack(HeadlessGame& a, Return comeback) {
        if (comeback == Return::IdleOnMenu) return a.wait(40);
        a.restart();
        a.wait(8);
    }

    void play(const Case& sweep, int number) {
        RefusingProxy proxy(serverAddress(), "", "");
        proxy.refuse(false);
        const std::string account = fmt::format("Asha {}", number);
        HeadlessGame& a = deviceA(proxy, account);
        HeadlessGame& b = player({.seed = static_cast<std::uint64_t>(number) + 100});
        const Copy start = onBackend(a);

        if (sweep.earning == Earning::ChallengeWon) startAChallenge(a);
        lose(a, proxy, sweep.loss);
        const Copy beforeEarning = onDevice(a);
        earn(a, sweep.earning);
        a.betweenFrames = nullptr;
        a.wait(1);
        // A sweep of earnings that earn nothing would find nothing lost.
        const std::string key = earnedIn(sweep.earning);
        if (earnsWithout(sweep.loss, sweep.earning)) {
            EXPECT_NE(onDevice(a).at(key), beforeEarning.at(key)) << "nothing was earned";
        }

        std::optional<Copy> found;
        if (sweep.signIn == SignIn::BeforeAIsBack) {
            serveOnlyB(proxy);
            found = signInB(b, account, sweep.onB);
        }
        endLoss(a, proxy);
        comeBack(a, sweep.comeback);
        const Copy earned = onDevice(a);
        if (sweep.signIn == SignIn::AfterAIsBack) found = signInB(b, account, sweep.onB);

        // Time for whatever A still means to send, then both start again.
        a.wait(20);
        b.restart();
        reachMainPanel(b).wait(2);
        a.restart();
        a.wait(8);

        check(sweep, a, b, start, *found, earned);
        a.kill();
        b.kill();
    }

    void check(const Case& sweep, HeadlessGame& a, HeadlessGame& b, const Copy& start, const Copy& found,
               const Copy& earned) {
        const Copy backend = onBackend(b);
        EXPECT_EQ(onDevice(b), backend) << "B and the backend agree";
        EXPECT_NE(userIdOf(a), userIdOf(b)) << "A has handed the account over";

        // The bag pays once: never more than its diamonds, and none while it is still ready.
        const int diamonds = decoded(backend, "diamonds");
        EXPECT_LE(diamonds, decoded(start, "diamonds") + kBagDiamonds);
        if (holdsBag(b)) {
            EXPECT_EQ(diamonds, decoded(start, "diamonds")) << "a ready bag that has paid";
        }

        if (sweep.signIn == SignIn::AfterAIsBack) {
            for (const auto& [key, value] : earned) {
                if (kOwnAllowance.contains(key)) continue;
                EXPECT_EQ(found.at(key), value) << key << " was lost";
            }
            if (sweep.earning == Earning::ChallengeWon) expectOnTodaysBoard(b, earned, start);
        }
        if (sweep.onB == OnB::Plays) {
            EXPECT_EQ(levelOf(b, kBatOfB), 2) << "B's upgrade was undone";
        }
    }

    /// Today's board holds the runs of A's win once.
    static void expectOnTodaysBoard(HeadlessGame& b, const Copy& earned, const Copy& start) {
        const int runs = decoded(earned, "challengeTotalRuns") - decoded(start, "challengeTotalRuns");
        const JsonReader board = JsonReader::parse(ask(b, UPDATE_CHALLENGE_TODAY_LEADERBOARD));
        EXPECT_EQ(board["mine"]["value"].integer(), runs) << "today's board";
    }

    using Step = std::function<void()>;

    /// Taps only what is there: a device that gives the account up meanwhile starts afresh.
    static void tapIfThere(HeadlessGame& game, std::string_view name) {
        if (game.sees(name)) game.tap(name);
        game.wait(0.3);
    }

    /// An act as its steps, so that two devices can take them by turns.
    static std::vector<Step> stepsOf(HeadlessGame& game, Act act, int batId) {
        switch (act) {
            case Act::Nothing: return {};
            case Act::FreeCoins: return {[&game] { tapIfEnabled(game, "CollectCoin"); }};
            case Act::Upgrade:
                return {[&game] { tapIfThere(game, "OpenBatSystem"); },
                        [&game, batId] { tapIfThere(game, fmt::format("UpgradeBat:{}", batId)); },
                        [&game] { tapIfThere(game, "Close_BatNGlovesUpdatePanel"); }};
            case Act::OpenBag:
                return {[&game] {
                            if (!game.sees("ClickOnBag:0")) return;
                            game.tap("ClickOnBag:0");
                            (void)game.waitUntil([&] { return game.sees("bagOpenPanel"); }, 2);
                        },
                        [&game] {
                            if (!game.sees("bagOpenPanel")) return;
                            for (int frame = 0; frame < 2000 && !game.sees("Close_BagOpenPanel"); ++frame) {
                                game.sees("OpenBag") && game.node("OpenBag").enabled ? game.tap("OpenBag")
                                                                                     : game.frame();
                            }
                        },
                        [&game] {
                            if (game.sees("Close_BagOpenPanel")) game.tap("Close_BagOpenPanel");
                            game.wait(1);
                        }};
        }
        return {};
    }

    /// Step for step, A's and B's by turns.
    static void atTheSameMoment(std::vector<Step> onA, std::vector<Step> onB) {
        for (std::size_t step = 0; step < std::max(onA.size(), onB.size()); ++step) {
            if (step < onA.size()) onA[step]();
            if (step < onB.size()) onB[step]();
        }
    }

    static int cardsOf(const Copy& copy) {
        const JsonReader bats =
            JsonReader::parse(HttpRequestHandler::UnzipData(decodeBase64(copy.at("batData"))));
        int cards = 0;
        for (const JsonReader& bat : bats.items()) cards += bat["currentCards"].integer();
        return cards;
    }

    void playAtOnce(const AtOnce& sweep, int number) {
        RefusingProxy proxy(serverAddress(), "", "");
        proxy.refuse(false);
        const std::string account = fmt::format("Bala {}", number);
        HeadlessGame& a = deviceA(proxy, account);
        HeadlessGame& b = player({.seed = static_cast<std::uint64_t>(number) + 200});
        const Copy start = onBackend(a);

        if (sweep.inFlight == InFlight::HeldAcrossTheTakeover) {
            proxy.failWith(Failure::Hold);
            proxy.refuse(true);
            tapIfEnabled(a, "CollectCoin");
            a.wait(0.5);
        }
        const Copy found = signInB(b, account, OnB::OnlyLooks);
        proxy.refuse(false);
        a.wait(1);
        if (sweep.afterSignIn == AfterSignIn::ARestarts) {
            a.restart();
            a.wait(3);
        }
        const int levelFound = levelOf(b, kBatOfB);
        atTheSameMoment(stepsOf(a, sweep.onA, kBatOfA), stepsOf(b, sweep.onB, kBatOfB));
        a.wait(5);
        const Copy acted = onDevice(b);

        b.restart();
        reachMainPanel(b).wait(2);
        a.restart();
        a.wait(8);
        checkAtOnce(sweep, a, b, start, found, acted, levelFound);
        a.kill();
        b.kill();
    }

    void checkAtOnce(const AtOnce& sweep, HeadlessGame& a, HeadlessGame& b, const Copy& start,
                     const Copy& found, const Copy& acted, int levelFound) {
        const Copy backend = onBackend(b);
        EXPECT_EQ(onDevice(b), backend) << "B and the backend agree";
        EXPECT_EQ(acted, onDevice(b)) << "what B held before its restart is what it holds after";
        EXPECT_NE(userIdOf(a), userIdOf(b)) << "A has handed the account over";

        // The bag pays once, and B only what B opens: A's opening, or A's free coins, never land.
        const int diamonds = decoded(backend, "diamonds");
        const int coins = decoded(backend, "coins");
        const int freeCoins = sweep.onB == Act::FreeCoins
                                  ? b.run([] { return EconomyManager::instance().FreeCoinsValue(); })
                                  : 0;
        EXPECT_LE(diamonds, decoded(start, "diamonds") + kMostEpicDiamonds) << "the bag paid twice";
        if (sweep.onB == Act::OpenBag) {
            EXPECT_FALSE(holdsBag(b)) << "B's bag is ready again";
            EXPECT_GT(cardsOf(backend), cardsOf(found)) << "B's bag paid no cards";
            EXPECT_LE(coins, decoded(found, "coins") + kMostEpicCoins);
        } else {
            EXPECT_TRUE(holdsBag(b)) << "B's bag was opened elsewhere";
            EXPECT_EQ(diamonds, decoded(found, "diamonds"));
            EXPECT_LE(cardsOf(backend), cardsOf(found)) << "cards came from a bag that B did not open";
            if (sweep.onB != Act::Upgrade) {
                EXPECT_EQ(coins, decoded(found, "coins") + freeCoins) << "coins that B did not earn";
            }
        }
        // What B bought stands.
        EXPECT_EQ(levelOf(b, kBatOfB), levelFound + (sweep.onB == Act::Upgrade ? 1 : 0)) << "B's upgrade";
        EXPECT_EQ(levelOf(b, kBatOfA), 1) << "A's upgrade after the takeover reached the account";
    }

    bool serverDown_ = false;
};

/// A's columns pairwise alone would leave most of them unchecked: only a B that signs in after A is
/// back shows whether A lost what it earned.
TEST(TwoDevicesCases, EveryPairOfAsColumnsMeetsEachWayThatBComesIn) {
    const std::vector<std::vector<int>> rows = allPairs(columnSizes(), kCheckedBy);
    const std::vector<int> sizes = columnSizes();
    for (const std::size_t key : kCheckedBy) {
        for (std::size_t first = 0; first < 3; ++first) {
            for (std::size_t second = first + 1; second < 3; ++second) {
                for (const std::vector<int>& wanted :
                     allCombinations({sizes[first], sizes[second], sizes[key]})) {
                    EXPECT_TRUE(std::ranges::any_of(rows,
                                                    [&](const std::vector<int>& row) {
                                                        return row[first] == wanted[0] &&
                                                               row[second] == wanted[1] &&
                                                               row[key] == wanted[2];
                                                    }))
                        << "columns " << first << " and " << second << " with " << key << ": " << wanted[0]
                        << ", " << wanted[1] << ", " << wanted[2];
                }
            }
        }
    }
}

TEST_F(TwoDevices, OneAccountStaysWholeThroughEveryLossAndEveryOrderOfSigningIn) {
    int number = 0;
    for (const Case& sweep : cases()) {
        SCOPED_TRACE(sweep.name());
        fmt::print("case {}: {}\n", number + 1, sweep.name());
        play(sweep, ++number);
    }
}

/// A keeps the account in hand while B takes it over, and both act on it at once.
TEST_F(TwoDevices, ADeviceThatWasTakenOverChangesNothingWhetherOnlineOrInFlight) {
    int number = 0;
    for (const AtOnce& sweep : casesAtOnce()) {
        SCOPED_TRACE(sweep.name());
        fmt::print("case {}: {}\n", number + 1, sweep.name());
        playAtOnce(sweep, ++number);
    }
}

}  // namespace
}  // namespace tallowby
