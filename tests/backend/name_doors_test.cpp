#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "backend/leaderboard/board_reports.h"
#include "backend/leaderboard/boards.h"
#include "backend/name_ink.h"
#include "engine/text/fonts.h"
#include "multiplayer/client/main_socket_connection.h"
#include "multiplayer/client/own_packets.h"
#include "names/name_rule.h"
#include "platform/text.h"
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

/// A hard name of each kind. The huge one is as large as a peer's packet can be and still be read,
/// so that it comes through every door: a larger one is dropped whole before its name is looked at.
/// What a door holds is the rule's, so the checker asks only that all doors agree with it.
struct HardName {
    std::string kind;
    std::string text;
};

const std::vector<HardName>& hardNames() {
    const std::string limit = times(kMaxPlayerNameLength, "W");
    static const std::vector<HardName> names = {
        // The scripts of the game's countries.
        {"Devanagari", "विराट कोहली"},
        {"Bengali", "সাকিব আল হাসান"},
        {"Gurmukhi", "ਹਰਭਜਨ ਸਿੰਘ"},
        {"Gujarati", "જસપ્રીત બુમરાહ"},
        {"Tamil", "முத்தையா முரளிதரன்"},
        {"Telugu", "వెంకటేష్ ప్రసాద్"},
        {"Kannada", "ಅನಿಲ್ ಕುಂಬ್ಳೆ"},
        {"Malayalam", "സഞ്ജു സാംസൺ"},
        {"Oriya", "ଦେବାଶିଷ ମହାନ୍ତି"},
        {"Sinhala", "කුමාර් සංගක්කාර"},
        {"Urdu", "شاہین آفریدی"},
        {"PashtoWithANonJoiner", "ښکلی\u200Cګل"},
        {"Maori", "Tāne Mahuta"},
        {"Afrikaans", "Faf du Plessis-Ê"},
        {"Thai", "สมชาย ใจดี"},
        // The CJK extensions and the old kana, as in real names.
        {"ExtensionB", "𠮷田 𪘢"},
        {"ExtensionA", "刘䶮 㐂"},
        {"ExtensionC", "𪜀 ゟ"},
        {"Hentaigana", "𛀁𛀂 さくら"},
        // Marks stacked on one letter, as far as a name's length lets them go.
        {"ThaiColumn", "ด" + times(kMaxPlayerNameLength - 1, "\u0E49")},
        {"ArabicColumn", "ب" + times(kMaxPlayerNameLength - 1, "\u064E")},
        {"TibetanStack", "\u0F40\u0FB5\u0FB2\u0F80\u0F71\u0FB7\u0FB1\u0FB3\u0FB6\u0F7C བོད"},
        {"Zalgo",
         "Z\u0351\u0352\u0357\u0350\u035B\u0346a\u0344\u0342\u0343l\u0300\u0301\u0302g\u0303\u0304o"},
        // Direction controls, which could make one name read as another.
        {"RightToLeftOverride", "\u202Eevil\u202C Bob"},
        {"Isolates", "\u2067Bob\u2069\u200F"},
        // What shows nothing, or only where the font has nothing.
        {"Noncharacter", "\uFFFE"},
        {"TagCharacters", "\U000E0041\U000E0042\U000E0043"},
        {"PrivateUse", "\uE000\U000F0000"},
        {"OnlyBlanksAndMarks", "\u2800\u2800 \u0301\u0308\u200B"},
        {"ZeroWidthJoinerAlone", "\u200D"},
        {"Empty", ""},
        {"Nul", std::string(1, '\0')},
        // Emoji sequences.
        {"Family", "👨\u200D👩\u200D👧 Home"},
        {"SkinTone", "👍🏽 Asha"},
        {"Flag", "🇮🇳🇦🇫"},
        {"Keycap", "6\uFE0F\u20E3 Hitter"},
        {"SubdivisionFlag", "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        // Well-known naughty strings.
        {"ControlCharacters", "Ra\x07j\t\x1B[2J\u0085Kumar\x7F"},
        {"ByteOrderMark", "\uFEFFRavi"},
        {"ScriptTag", "<script>alert(1)</script>"},
        {"SqlQuote", "Robert'); DROP TABLE players;--"},
        {"FormatString", "%s%n%x{0}${name}"},
        {"WideLetters", "Ｔｈｅ ｑｕｉｃｋ"},
        {"Ligature", "\uFDFD"},
        {"Nbsp", "\u00A0Asha\u3000\u00A0Rao\u2003"},
        {"Mathematical", "𝐓𝐡𝐞 𝕢𝕦𝕚𝕔𝕜"},
        {"InvalidUtf8", "Ra\xC3\x28j\xFF"},
        {"Symbols", "Bob ⊕≰∀⇒ ░▀▐▙╌"},
        {"TooLong", limit + "WWWWWWWW"},
        {"CutGraphemeAtTheLimit", times(kMaxPlayerNameLength - 2, "W") + "👨\u200D👩\u200D👧"},
        {"LeadingBlankAtTheLimit", " " + limit},
        {"Huge", times(40'000, "W")},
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

class NameDoors : public BackendTest, public testing::WithParamInterface<std::tuple<Door, HardName>> {
protected:
    const std::string& given() const { return std::get<HardName>(GetParam()).text; }
    /// A reply of the backend's is JSON, which has no bytes that are not UTF-8.
    std::string asJsonCarriesIt() const { return encodeUtf8(decodeUtf8(given())); }
    /// The name that the player holds once it came through the door: the backend's doors take only
    /// a name as the rule leaves it, and the others bring any name under the rule.
    std::string heldAfter(Door door, const std::string& kept) const {
        const bool fromTheBackend = door == Door::WelcomeAhead || door == Door::AdoptedAccount;
        if (fromTheBackend) return isPlayerName(asJsonCarriesIt()) ? asJsonCarriesIt() : kept;
        const std::string name = playerNameFrom(given());
        return name.empty() ? kept : name;
    }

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
        EXPECT_EQ(game.text("playerNameInputFiled"), heldAfter(Door::ProfilePanel, kept));
        return kept;
    }

    std::string throughAWelcomeAhead(HeadlessGame& game) {
        const std::string kept = heldName(game);
        Json reply = Json::parse(ask(game, WELCOME_API));
        Json& profile = reply["Data"]["Profile"]["Data"];
        profile["xpLevel"] = coded(game.run([] { return EconomyManager::instance().level(); }) + 1);
        profile["playerName"] = asJsonCarriesIt();
        answer(game, WELCOME_API, reply.dump());
        game.wait(0.5);
        return kept;
    }

    std::string throughAnAdoptedAccount(HeadlessGame& game) {
        const std::string kept = heldName(game);
        // His own account, found again as a social login finds one.
        Json found = Json::parse(ask(game, GET_PROFILE_FORJOINCREATE_API));
        found["Data"]["playerName"] = asJsonCarriesIt();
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

    static void expectDrawnInItsBoxes(HeadlessGame& game, const std::string& name) {
        const NameInk ink = inkOfName(game, name);
        EXPECT_GT(ink.changed, 0) << "the name shows";
        EXPECT_EQ(ink.outside, 0) << "of " << ink.changed << " pixels of the name, outside its boxes";
    }

    /// The one checker: whatever the door, the name that shows is the one the table holds for the bad
    /// name, or the one that the player had when it leaves nothing. One's own goes to the server, in a
    /// profile update and a board report, and in the profile packet to a peer, as it is held.
    void expectUnderTheRule(HeadlessGame& game, const std::string& expected, bool own) {
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(game.run([&] { return Fonts().drawable(expected); }), expected)
            << "a dot where a font has it";
        if (!own) {
            EXPECT_EQ(
                game.run([] { return MainSocketConnection::instance().oppenentPlayerData->playerName; }),
                expected);
            EXPECT_EQ(game.text("opponentNametext"), expected);
            return expectDrawnInItsBoxes(game, expected);
        }
        EXPECT_EQ(game.run([] { return PlayerProfileManager::instance().PlayerName(); }), expected);
        EXPECT_EQ(game.text("playerNameText"), expected);
        expectDrawnInItsBoxes(game, expected);
        const PlayerData packet = game.run([] { return ownProfilePacket(); });
        EXPECT_EQ(packet.playerName, expected);

        game.log().clear();
        send(game, UPDATE_PROFILE_FBID);
        send(game, UPDATE_CHALLENGE_GLOBAL_LEADERBOARD);
        game.wait(0.5);
        EXPECT_FALSE(game.logged("refused"));
        EXPECT_EQ(serverProfileOf(game)["playerName"].text(), expected);

        // The row of today's board, as the backend sends it back.
        game.run([] { reportToTodaysBoard(UPDATE_CHALLENGE_TODAY_LEADERBOARD, 5); });
        send(game, UPDATE_CHALLENGE_TODAY_LEADERBOARD);
        const BoardRows rows = game.run([] {
            return leaderboards().rows({BoardMode::Challenge, BoardPeriod::Today});
        });
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().name, expected);
    }
};

TEST_P(NameDoors, EveryDoorTakesANameUnderTheOneRule) {
    const Door door = std::get<Door>(GetParam());
    if (door == Door::Relay) {
        HeadlessGame& peer = player();
        HeadlessGame& game = player();
        throughTheRelay(peer, game);
        return expectUnderTheRule(game, heldAfter(door, std::string(kDefaultPlayerName)), false);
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
    expectUnderTheRule(game, heldAfter(door, kept), true);
}

// Two columns, so every pair is the whole product.
INSTANTIATE_TEST_SUITE_P(EachDoorAndHardName, NameDoors,
                         testing::Combine(testing::Values(Door::FirstRun, Door::ProfilePanel,
                                                          Door::WelcomeAhead, Door::AdoptedAccount,
                                                          Door::Save, Door::Relay),
                                          testing::ValuesIn(hardNames())),
                         [](const auto& info) {
                             return doorName(std::get<Door>(info.param)) + "_" +
                                    std::get<HardName>(info.param).kind;
                         });

}  // namespace
}  // namespace tallowby
