/*
 * Checks that the player's record survives being stored, damaged and wiped. The first tests cover
 * the coded numbers that the record holds. DamagedSave then keeps a save from before and after one
 * change, writes altered versions of the files for a new start, and compares the record which that
 * start loads. The main rule is that a damaged save falls back to its copy, and that without a
 * usable copy each readable field is kept.
 */
#include <climits>
#include <map>
#include <optional>
#include <variant>

#include "frame/storage/binary_record.h"
#include "platform/codecs.h"
#include "player/panels/encrypt_text.h"
#include "player/player_fixture.h"
#include "player/record/local_wipe.h"
#include "player/record/save_format.h"
#include "support/damage.h"

namespace tallowby {
namespace {

using RecordTest = PlayerTest;

// The exact text matters and not just the round trip, because stored saves already hold numbers in
// this form.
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
    // An empty text counts as zero and is not refused like the malformed ones in the next test.
    EXPECT_EQ(Encrypt_DecryptData::getDecryptValue(""), 0);
    // The lowest int is an edge of its own: its positive counterpart does not fit in an int.
    EXPECT_EQ(Encrypt_DecryptData::getDecryptValue(coded(INT_MIN)), INT_MIN);
}

TEST(CodedNumber, RefusesWhatIsNone) {
    // Wraps a text just as a coded number is wrapped, so that the number inside is the only thing
    // wrong with it.
    const auto zipped = [](const std::string& text) { return encodeBase64(zipText(text)); };
    // Each text fails at a later stage: not Base64, Base64 without the zipped layer, no digits,
    // and one more than INT_MAX. The last would be worth zero, but 100,000 digits are refused all
    // the same.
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
        // Needs more than 32 bits and is negative, so a version narrowed or stripped of its sign
        // on the way to the disk would show.
        record.setLocalVersion(-(std::int64_t{1} << 40));
        record.setPlayerName("Zoë");
        record.setCoins(coded(7));
        record.setUser_Id(INT_MAX);
        return encodeSave(record.fields());
    });
    // No time passes between the kill and the start, so a difference in the record comes from
    // storing and loading it, not from a clock that moved on.
    comeBackAfter(game, 0);
    game.run([&] {
        EXPECT_EQ(SaveLoad::savedGames().LocalVersion(), -(std::int64_t{1} << 40));
        EXPECT_EQ(wallet().coins(), 7);
        EXPECT_EQ(encodeSave(SaveLoad::savedGames().fields()), saved);
    });
}

/// Each field by name and value, with the long catalogue as its length, so that a difference reads.
std::string describe(const GameFields& fields) {
    std::string text;
    forEachGameField(fields, [&](std::string_view name, const auto& value) {
        // Fields stored as text are shown by that text, not by their decoded value, so a different
        // spelling of the same number counts as a difference.
        if constexpr (StoredAsText<std::decay_t<decltype(value)>>) {
            text += fmt::format("{}={} ", name, value.text());
        } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text += fmt::format("{}={} ", name,
                                value.size() > 40 ? fmt::format("<{} bytes>", value.size()) : value);
        } else {
            text += fmt::format("{}={} ", name, value);
        }
    });
    return text;
}

/// A returning player's save before and after one change, as the game left them on the disk.
class DamagedSave : public RecordTest {
protected:
    // The order makes the two files. Everything up to coins 7 is captured as before, then the
    // single change to 8 becomes after. Since each store keeps the former save as .previous, the
    // copy on the disk must equal before, and the assertion confirms it for the tests that rely on
    // it.
    void SetUp() override {
        HeadlessGame& game = launchBare();
        game.run([] {
            Game& record = SaveLoad::savedGames();
            record.setUser_Id(42);
            record.setPlayerName("Zoë");
            record.setCoins(coded(7));
            // Writes one preference, so that there is a preferences file to read and damage later.
            prefs().setInt("Marker", 1);
        });
        defaults.emplace(game.run([] { return GameFields{}; }));
        before.emplace(game.run([] { return SaveLoad::savedGames().fields(); }));
        game.run([] { SaveLoad::savedGames().setCoins(coded(8)); });
        after.emplace(game.run([] { return SaveLoad::savedGames().fields(); }));
        game.kill();
        sound = folderOf(game).read("Tallowby.pq");
        soundPreferences = folderOf(game).read("preferences.json");
        ASSERT_EQ(folderOf(game).read("Tallowby.pq.previous"), encodeSave(*before));
    }

    /// The record that a start makes of these files.
    GameFields loaded(const std::string& current, const std::optional<std::string>& previous,
                      std::map<std::string, std::string> files = {}) {
        // Starts from exactly these files: without a previous one the copy is absent, not empty.
        // Other files, such as the preferences, come in through the map.
        files["Tallowby.pq"] = current;
        if (previous) files["Tallowby.pq.previous"] = *previous;
        HeadlessGame& game = launchBare({.files = files});
        GameFields fields = game.run([] { return SaveLoad::savedGames().fields(); });
        // Overwritten by each start, so a test must check it before it loads again.
        setAside = game.run([] { return platform().dataFolder().exists("Tallowby.pq.damaged"); });
        game.kill();
        return fields;
    }
    std::string loadedText(const std::string& current, const std::optional<std::string>& previous) {
        return describe(loaded(current, previous));
    }

    // A record's defaults come from the game's files, so they are made inside a game.
    std::optional<GameFields> defaults, before, after;
    std::string sound, soundPreferences;
    /// Whether the last start kept the damaged file for a look.
    bool setAside = false;
};

TEST_F(DamagedSave, ADamagedByteCostsAtMostTheLastChange) {
    // The place where the field after user_Id begins. As long as the bytes before it are unharmed,
    // the user's id can still be read.
    const std::size_t idEnd = sound.find("playerImageValue");
    for (const Damage& damage : damagesOf(sound)) {
        // With its copy present, a damaged save gives back the whole of before: coins 7, where the
        // lost change had made 8.
        EXPECT_EQ(loadedText(damage.bytes, encodeSave(*before)), describe(*before)) << damage.what;
        EXPECT_TRUE(setAside) << damage.what;

        // With no copy beside it, each field that can still be read is kept.
        const int userId = loaded(damage.bytes, std::nullopt).user_Id;
        // A file cut off exactly at idEnd does not count as intact, hence the larger-than test.
        // Damage further on leaves the id readable, and it must then be 42.
        const bool idIntact =
            damage.bytes.size() > idEnd && damage.bytes.compare(0, idEnd, sound, 0, idEnd) == 0;
        if (idIntact) {
            EXPECT_EQ(userId, 42) << damage.what;
        }
    }
}

TEST_F(DamagedSave, ABadFieldUnderAGoodChecksumCostsThatFieldAlone) {
    // One bad value for each field: numbers out of range, texts that do not decode, a broken list.
    // The 16 for selectedBatIdValue is one past the end, as the catalogue has 16 bats counted from
    // 0.
    const struct {
        const char* field;
        std::variant<int, std::string> bad;
    } cases[] = {
        {"globalVersion", -9},
        {"loginType", "Nobody"},
        {"user_Id", -2},
        {"playerImageValue", -5},
        {"coins", "not coded"},
        {"diamonds", "eNoz"},
        {"xpsLevel", encodeBase64("1")},
        {"energy", "%"},
        {"maxEnergy", "x"},
        {"maxEnergyLimit", 0},
        {"playerSelectedCountry", -3},
        {"playerSelectedCity", -3},
        {"playerTotalMultiplayerMatchesPlayed", "?"},
        {"playerTotalMultiplayerMatchesWins", "?"},
        {"playerTotalChallengesClearedWins", "?"},
        {"challengeTotalRuns", "?"},
        {"multiplayerTotalRuns", "?"},
        {"batUpgradeSystem", "[{"},
        {"selectedBatIdValue", 16},
        {"freeCoinsValue", -1},
    };
    for (const auto& [name, bad] : cases) {
        // Builds the save anew with one field swapped. The checksum is made over the bad value and
        // therefore matches, so only the check of the field itself can notice it.
        RecordWriter writer("Game");
        forEachGameField(*after, [&](std::string_view field, const auto& value) {
            if (field != name) return writer(field, value);
            std::visit([&](const auto& held) { writer(field, held); }, bad);
        });
        const std::string forged = writer.finish();

        // With a copy, the bad field alone comes from before. For coins that means 7, while all
        // other fields keep their values from after.
        GameFields expected = *after;
        takeField(expected, *before, name);
        EXPECT_EQ(loadedText(forged, encodeSave(*before)), describe(expected)) << name;
        // Without a copy, the same field falls back to its default instead, and the rest is still
        // kept.
        expected = *after;
        takeField(expected, *defaults, name);
        EXPECT_EQ(loadedText(forged, std::nullopt), describe(expected)) << name;
        EXPECT_TRUE(setAside) << name;
    }
}

TEST_F(DamagedSave, FollowsThePreferencesBackToTheirCopyWhenItsOwnIsWhole) {
    // Half of the file, so the JSON ends in the middle.
    const std::string cut = soundPreferences.substr(0, soundPreferences.size() / 2);
    // The save itself is whole in every row. It steps back to before only if the preferences are
    // damaged and both copies are good, so that the two files match again. If either copy is bad,
    // going back would gain nothing or lose the record, and the current save stays.
    const struct {
        const char* what;
        std::optional<std::string> preferences, preferencesCopy, saveCopy;
        bool goesBack;
    } cases[] = {
        {"preferences damaged, their copy good", cut, soundPreferences, encodeSave(*before), true},
        {"preferences damaged, the save's copy damaged", cut, soundPreferences, sound.substr(0, 40), false},
        {"preferences and their copy damaged", cut, cut, encodeSave(*before), false},
        {"preferences sound", soundPreferences, soundPreferences, encodeSave(*before), false},
    };
    for (const auto& [what, preferences, preferencesCopy, saveCopy, goesBack] : cases) {
        std::map<std::string, std::string> files;
        if (preferences) files["preferences.json"] = *preferences;
        if (preferencesCopy) files["preferences.json.previous"] = *preferencesCopy;
        EXPECT_EQ(describe(loaded(sound, saveCopy, files)), describe(goesBack ? *before : *after)) << what;
        // Going back here is no sign of a damaged save, so nothing is set aside, whichever record
        // was used.
        EXPECT_FALSE(setAside) << what;
    }
}

TEST_F(DamagedSave, AnEarlierVersionsFileLoadsWholeAndAnEmptyBalanceIsZero) {
    // A save with no copy beside it is a normal state: it loads in full and is not set aside.
    EXPECT_EQ(loadedText(sound, std::nullopt), describe(*after));
    EXPECT_FALSE(setAside);

    RecordWriter writer("Game");
    forEachGameField(*after, [&](std::string_view field, const auto& value) {
        // An empty balance differs from the bad values above: it is taken as zero and nothing is
        // fetched from the copy. Coins still at 8 show that the current save was used.
        if (field == "diamonds") return writer(field, std::string());
        writer(field, value);
    });
    const GameFields fields = loaded(writer.finish(), encodeSave(*before));
    EXPECT_EQ(fields.diamonds.value(), 0);
    EXPECT_EQ(fields.diamonds.text(), coded(0)) << "the backend cannot read an empty coded number";
    EXPECT_EQ(fields.coins.value(), 8);
    EXPECT_FALSE(setAside);
}

TEST_F(RecordTest, AWipeLeavesANewPlayerWhateverArrivesDuringItsDelay) {
    HeadlessGame& game = launchBare(returningPlayer());
    stopServer();
    game.run([] {
        wallet().AddCoins(500);
        wipeLocalDataAndRestart();
    });
    // Arrives between the request to wipe and the restart. Were it stored after the wipe, the next
    // start would find user 42 and not a new player.
    game.run([] { profile().setPlayerUser_Id(42); });
    game.waitForScene("MainMenu");
    game.run([] {
        EXPECT_EQ(wallet().coins(), 3000);
        EXPECT_FALSE(profile().isUserPresent());
        EXPECT_EQ(prefs().getInt("FirstLogin"), 0);
    });
}

TEST_F(RecordTest, TheTestScreenCodesAndDecodes) {
    // The screen must agree with the functions that the game uses: 3000 and 50 have the same coded
    // forms here as in the table of coded numbers.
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
