#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/own_packets.h"
#include "names/name_rule.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/game.h"
#include "player/wallet/economy_manager.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

std::string times(std::size_t count, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// A bad name of each kind. The huge one is as large as a peer's packet can be and still be read,
/// so that it comes through every door: a larger one is dropped whole before its name is looked at.
struct BadName {
    std::string kind;
    std::string text;
    /// What the player holds under the rule; empty when it shows nothing and is not taken.
    std::string held;
};

const std::vector<BadName>& badNames() {
    const std::string limit = times(kMaxPlayerNameLength, "W");
    const std::string shortOfAFamily = times(kMaxPlayerNameLength - 2, "W");
    static const std::vector<BadName> names = {
        {"TooLong", limit + "WWWWWWWW", limit},
        {"CutGraphemeAtTheLimit", shortOfAFamily + "👨\u200D👩\u200D👧", shortOfAFamily},
        {"ControlCharacters", "Ra\x07j\t\x1B[2J\u0085Kumar\x7F", "Raj[2JKumar"},
        {"OnlyBlanksAndMarks", "\u2800\u2800 \u0301\u0308\u200B", ""},
        {"Empty", "", ""},
        {"Huge", times(40'000, "W"), limit},
    };
    return names;
}

/// The ways a name comes into the game. Each takes a player to where the name shows, and gives the
/// name that he holds in its place when the given one shows nothing.
enum class Door { FirstRun, ProfilePanel, WelcomeAhead, AdoptedAccount, Save, Relay };

std::string doorName(Door door) {
    switch (door) {
        case Door::FirstRun: return "TypedOnTheFirstRun";
        case Door::ProfilePanel: return "TypedOnTheProfile";
        case Door::WelcomeAhead: return "AWelcomeThatIsAhead";
        case Door::AdoptedAccount: return "AnAdoptedAccount";
        case Door::Save: return "ReadFromTheSave";
        case Door::Relay: return "ReceivedFromTheRelay";
    }
    return {};
}

class NameDoors : public BackendTest, public testing::WithParamInterface<std::tuple<Door, BadName>> {
protected:
    const BadName& bad() const { return std::get<BadName>(GetParam()); }
    const std::string& given() const { return bad().text; }

    static std::string heldName(HeadlessGame& game) {
        return game.run([] { return PlayerProfileManager::instance().PlayerName(); });
    }

    /// Refused with "Please enter a name", the player types a good one and goes on.
    std::string throughTheFirstRun(HeadlessGame& game) {
        press(reachMainPanel(game), "Button_Guest");
        press(game, "playerNameInputFiled");
        game.type(given());
        press(game, "Button_Proceed");
        std::string kept;
        if (game.sees("vaildTextObject")) {
            EXPECT_EQ(game.text("vaildTextObject"), "Please enter a name");
            kept = "Asha";
            press(game, "playerNameInputFiled");
            game.type(kept);
            press(game, "Button_Proceed");
        }
        game.waitWhile("AdLoadingpanel");
        game.waitFor("step1Object");
        game.restart();
        reachMainPanel(game).wait(1);
        return kept;
    }

    std::string throughTheProfile(HeadlessGame& game) {
        const std::string kept = heldName(game);
        game.tap("OpenProfileDataPanel");
        game.wait(0.5);
        game.tap("playerNameInputFiled");
        game.type(given());
        game.tap("playerXPLevel");
        game.wait(0.5);
        EXPECT_EQ(game.text("playerNameInputFiled"), bad().held.empty() ? kept : bad().held);
        return kept;
    }

    std::string throughAWelcomeAhead(HeadlessGame& game) {
        const std::string kept = heldName(game);
        Json reply = Json::parse(ask(game, WELCOME_API));
        Json& profile = reply["Data"]["Profile"]["Data"];
        profile["xpLevel"] = coded(game.run([] { return EconomyManager::instance().level(); }) + 1);
        profile["playerName"] = given();
        answer(game, WELCOME_API, reply.dump());
        game.wait(0.5);
        return kept;
    }

    std::string throughAnAdoptedAccount(HeadlessGame& game) {
        const std::string kept = heldName(game);
        // His own account, found again as a social login finds one.
        Json found = Json::parse(ask(game, GET_PROFILE_FORJOINCREATE_API));
        found["Data"]["playerName"] = given();
        answer(game, GET_PROFILE_API, found.dump());
        game.wait(0.5);
        return kept;
    }

    std::string throughTheSave(HeadlessGame& game) {
        const std::string name = given();
        game.run([&] { SaveLoad::savedGames().setPlayerName(name); });
        game.restart();
        reachMainPanel(game).wait(1);
        return std::string(kDefaultPlayerName);
    }

    /// The peer numbers a profile with the bad name in place of his own, and it goes out when the
    /// player asks for what he missed.
    void throughTheRelay(HeadlessGame& peer, HeadlessGame& game) {
        startSearch(peer);
        ASSERT_TRUE(peer.waitUntil([] { return MainSocketConnection::instance().Connected(); }));
        peer.run([] { MainSocketConnection::instance().isPlayerDataSend = true; });
        PlayerData profile = peer.run([] { return ownProfilePacket(); });
        profile.playerName = given();
        peer.run([&] { MainSocketConnection::instance().numbering.number(profile); });
        startSearch(game);
        ASSERT_TRUE(game.waitUntil([&] { return game.logged("Joined"); }));
        game.run([] { MainSocketConnection::instance().SendLostPacakgeData(); });
        ASSERT_TRUE(
            game.waitUntil([] { return MainSocketConnection::instance().oppenentPlayerData.has_value(); }));
        game.wait(0.5);
    }

    /// The one checker: whatever the door, the name that shows is the one the table holds for the bad
    /// name, or the one that the player had when it leaves nothing. One's own goes to the server, in a
    /// profile update and a board report, and in the profile packet to a peer, as it is held.
    void expectUnderTheRule(HeadlessGame& game, const std::string& kept, bool own) {
        const std::string expected = bad().held.empty() ? kept : bad().held;
        ASSERT_FALSE(expected.empty());
        if (!own) {
            EXPECT_EQ(
                game.run([] { return MainSocketConnection::instance().oppenentPlayerData->playerName; }),
                expected);
            EXPECT_EQ(game.text("opponentNametext"), expected);
            return;
        }
        EXPECT_EQ(game.run([] { return PlayerProfileManager::instance().PlayerName(); }), expected);
        EXPECT_EQ(game.text("playerNameText"), expected);
        const PlayerData packet = game.run([] { return ownProfilePacket(); });
        EXPECT_EQ(packet.playerName, expected);

        game.log().clear();
        send(game, UPDATE_PROFILE_FBID);
        send(game, UPDATE_CHALLENGE_GLOBAL_LEADERBOARD);
        game.wait(0.5);
        EXPECT_FALSE(game.logged("refused"));
        EXPECT_EQ(serverProfileOf(game)["playerName"].text(), expected);
    }
};

TEST_P(NameDoors, EveryDoorTakesANameUnderTheOneRule) {
    const Door door = std::get<Door>(GetParam());
    if (door == Door::Relay) {
        HeadlessGame& peer = player();
        HeadlessGame& game = player();
        throughTheRelay(peer, game);
        return expectUnderTheRule(game, std::string(kDefaultPlayerName), false);
    }
    HeadlessGame& game = door == Door::FirstRun ? launch() : player();
    std::string kept;
    switch (door) {
        case Door::FirstRun: kept = throughTheFirstRun(game); break;
        case Door::ProfilePanel: kept = throughTheProfile(game); break;
        case Door::WelcomeAhead: kept = throughAWelcomeAhead(game); break;
        case Door::AdoptedAccount: kept = throughAnAdoptedAccount(game); break;
        case Door::Save: kept = throughTheSave(game); break;
        case Door::Relay: break;
    }
    expectUnderTheRule(game, kept, true);
}

// Two columns, so every pair is the whole product.
INSTANTIATE_TEST_SUITE_P(EachDoorAndBadName, NameDoors,
                         testing::Combine(testing::Values(Door::FirstRun, Door::ProfilePanel,
                                                          Door::WelcomeAhead, Door::AdoptedAccount,
                                                          Door::Save, Door::Relay),
                                          testing::ValuesIn(badNames())),
                         [](const auto& info) {
                             return doorName(std::get<Door>(info.param)) + "_" +
                                    std::get<BadName>(info.param).kind;
                         });

}  // namespace
}  // namespace tallowby
