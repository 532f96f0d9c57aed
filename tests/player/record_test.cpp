#include <climits>

#include "platform/codecs.h"
#include "player/panels/encrypt_text.h"
#include "player/player_fixture.h"
#include "player/record/local_wipe.h"
#include "player/record/save_format.h"

namespace tallowby {
namespace {

using RecordTest = PlayerTest;

TEST(CodedNumber, ComesOutByteForByte) {
    const std::pair<int, const char*> cases[] = {{0, "eNozAAAAMQAx"},
                                                 {1, "eNozBAAAMgAy"},
                                                 {10, "eNozNAAAAJQAYg=="},
                                                 {50, "eNozNQAAAJwAZg=="},
                                                 {3000, "eNozNjAwAAAB8ADE"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(coded(value), text);
        EXPECT_EQ(Encrypt_DecryptData::getDecryptValue(text), value);
    }
    EXPECT_EQ(Encrypt_DecryptData::getDecryptValue(""), 0);
    EXPECT_EQ(Encrypt_DecryptData::getDecryptValue(coded(INT_MIN)), INT_MIN);
}

TEST(CodedNumber, RefusesWhatIsNone) {
    const auto zipped = [](const std::string& text) { return encodeBase64(zipText(text)); };
    for (const std::string& text : {std::string("3000!"), encodeBase64("3000"), zipped("ten"),
                                    zipped("2147483648"), zipped(std::string(100000, '0'))}) {
        EXPECT_THROW(Encrypt_DecryptData::getDecryptValue(text), std::runtime_error) << text;
    }
}

TEST_F(RecordTest, EveryFieldSurvivesAKill) {
    HeadlessGame& game = launchBare();
    EXPECT_TRUE(game.logged("FILE IS NOT EXISTS DEFAULT VALUE SAVE"));
    const std::string saved = game.run([] {
        Game& record = SaveLoad::savedGames();
        EXPECT_EQ(JsonReader::parse(record.BatUpgradeSystem()).size(), 16u);
        record.setLocalVersion(-(std::int64_t{1} << 40));
        record.setPlayerName("Zoë");
        record.setCoins(coded(7));
        record.setUser_Id(INT_MAX);
        return encodeSave(record.fields());
    });
    comeBackAfter(game, 0);
    game.run([&] {
        EXPECT_EQ(SaveLoad::savedGames().LocalVersion(), -(std::int64_t{1} << 40));
        EXPECT_EQ(wallet().coins(), 7);
        EXPECT_EQ(encodeSave(SaveLoad::savedGames().fields()), saved);
    });
}

TEST_F(RecordTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const std::string sound = launchBare().run([] {
        GameFields fields;
        fields.coins = CodedNumber(7);
        return encodeSave(fields);
    });
    std::string flipped = sound;
    flipped[flipped.size() / 2] ^= 1;

    for (const std::string& damaged :
         {std::string(), sound.substr(0, 90), flipped, sound + 'x', std::string(40, '\xff')}) {
        launchBare({.files = {{"Tallowby.pq", damaged}}}).run([&] {
            wallet().AddCoins(1);
            EXPECT_EQ(wallet().coins(), 3001);
            EXPECT_EQ(platform().dataFolder().read("Tallowby.pq.damaged"), damaged);
        });
    }
}

TEST_F(RecordTest, AWipeLeavesANewPlayerWhateverArrivesDuringItsDelay) {
    HeadlessGame& game = launchBare(returningPlayer());
    stopServer();
    game.run([] {
        wallet().AddCoins(500);
        wipeLocalDataAndRestart();
    });
    game.run([] { profile().setPlayerUser_Id(42); });
    game.waitForScene("MainMenu");
    game.run([] {
        EXPECT_EQ(wallet().coins(), 3000);
        EXPECT_FALSE(profile().isUserPresent());
        EXPECT_EQ(prefs().getInt("FirstLogin"), 0);
    });
}

TEST_F(RecordTest, TheTestScreenCodesAndDecodes) {
    HeadlessGame& game = launchBare({.firstScene = [](Node& root) { root.attach<EncryptText>().open(); }});
    game.wait(0.5);
    game.tap("encryptInput");
    game.type("3000");
    game.tap("EncryptTextFunction");
    EXPECT_EQ(game.text("encryptText"), "eNozNjAwAAAB8ADE");
    game.tap("decryptInput");
    game.type("eNozNQAAAJwAZg==");
    game.tap("DecryptTextFunction");
    EXPECT_EQ(game.text("decryptText"), "50");
}

}  // namespace
}  // namespace tallowby
