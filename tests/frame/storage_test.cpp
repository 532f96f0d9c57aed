/*
 * Checks the encrypted file store against the bytes it leaves on disk, and the JSON array wrapper
 * by a round trip. The store tests write through PlayerPrefsPlus, or plant a file at the path it
 * gives, and then read back through it.
 */
#include "frame/storage/json_helpers.h"
#include "frame/storage/player_prefs_plus.h"
#include "platform/codecs.h"
#include "platform/files.h"
#include "player/config/static_json_data.h"
#include "support/game_test.h"

namespace tallowby {
namespace {

class EncryptedStore : public GameTest {
protected:
    HeadlessGame& game = launch({.firstScene = [](Node&) {}});
    // Lets the test body call the store directly, outside game.run. It must stay declared after
    // the game, whose app it takes.
    const App::Scope scope{game.app()};
};

TEST_F(EncryptedStore, AFileIsExactlyTheCiphertextOfItsRecord) {
    PlayerPrefsPlus::SetFile("", SaveData{7});
    const std::string path = PlayerPrefsPlus::GetPath("");
    EXPECT_THAT(path, testing::EndsWith("/SavedData/default.qzd"));
    // This comparison needs encryption that gives the same bytes for the same record and key.
    EXPECT_EQ(readFile(path), encryptAes(encodeRecord(SaveData{7}), settings().text("encryptedStore.key")));
    EXPECT_EQ(PlayerPrefsPlus::GetFile<SaveData>("").value().version, 7);
    PlayerPrefsPlus::DeleteKey("");
    EXPECT_FALSE(PlayerPrefsPlus::IsFileExist(""));
}

TEST_F(EncryptedStore, MissingForeignAndCorruptFiles) {
    SaveData::current().version = 3;
    EXPECT_FALSE(PlayerPrefsPlus::GetFile<SaveData>("slot"));
    EXPECT_EQ(PlayerPrefsPlus::GetFile<SaveData>("slot").value().version, 3);

    // Text that decrypts but holds no record reads as a plain failure; bytes that do not decrypt
    // throw.
    writeFile(PlayerPrefsPlus::GetPath("slot"),
              encryptAes("no record", settings().text("encryptedStore.key")));
    EXPECT_FALSE(PlayerPrefsPlus::GetFile<SaveData>("slot"));
    writeFile(PlayerPrefsPlus::GetPath("slot"), "no ciphertext");
    EXPECT_THROW(PlayerPrefsPlus::GetFile<SaveData>("slot"), std::runtime_error);
}

TEST_F(EncryptedStore, ANameCannotLeadOutsideItsFolder) {
    // A successful save first, so that the folder exists and cannot be the reason why the next one
    // fails.
    PlayerPrefsPlus::SetFile("inside", SaveData{});
    PlayerPrefsPlus::SetFile("../outside", SaveData{}, [] { ADD_FAILURE() << "reported as saved"; });
    EXPECT_FALSE(PlayerPrefsPlus::GetFile<SaveData>("../outside"));
    EXPECT_FALSE(platform().dataFolder().exists("outside.qzd"));
}

TEST(JsonArrays, RoundTripThroughTheirWrapper) {
    std::vector<StaticJsonData> records(2);
    JsonHandler::GetDataFromJson(R"({"conf_ver":"second"})", records[1]);
    const std::string text = JsonHelper::ToJson(records);
    EXPECT_THAT(text, testing::StartsWith(R"({"Items":[{)"));
    EXPECT_EQ(JsonHelper::FromJson<StaticJsonData>(text).at(1).conf_ver, "second");
}

}  // namespace
}  // namespace tallowby
