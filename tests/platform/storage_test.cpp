/*
 * Exercises the data folder and what is built on it (preferences, the device identifier, the
 * analytics file) against a real directory. A test writes through the platform and then looks at
 * the same files through the disk helper, so what is held in memory and what has reached the disk
 * are checked apart. After reopen() the values come back from the files, which is how tests plant
 * damaged bytes and watch the recovery. The kill test drops the platform and opens folders of its
 * own instead.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/analytics_service.h"
#include "platform/json_reader.h"
#include "platform/platform_fixture.h"
#include "platform/text.h"
#include "support/damage.h"

namespace tallowby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using Storage = PlatformTest;

/// While it lives no file can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    // The old limits are read first because the new ones reuse their hard limit. Only the soft
    // limit drops, and a process without privileges may raise that again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Eight bytes leave room for "old" but not for the 19 bytes of "new and much longer". A
        // write across the limit is cut short there, and the next one fails with EFBIG.
        const rlimit tiny{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes back before the handler does, so no write in between can meet the low
        // limit with the signal's default action in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Member initializers run before the constructor's body, so the signal is already ignored when
    // the limit drops. By default SIGXFSZ would end the test process; ignored, it leaves the write
    // to fail with an error.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Storage, ATransactionIsReadBackAtOnceAndWrittenAtItsCommit) {
    DataFolder& folder = platform->dataFolder();
    folder.write("old", "x");
    folder.begin();
    folder.write("deep/new.file", "y");
    folder.remove("old");
    EXPECT_EQ(folder.read("deep/new.file"), "y");
    EXPECT_FALSE(folder.exists("old"));
    // Reads already see the pending changes, yet the disk still has "old" and no "deep": nothing
    // of an open transaction may reach it.
    EXPECT_THAT(disk.list(), ElementsAre("device-id", "old"));
    folder.commit();
    // The commit creates the missing parent folder, which the list names as an entry of its own.
    EXPECT_THAT(disk.list(), ElementsAre("deep", "deep/new.file", "device-id"));
}

TEST_F(Storage, AKillAtAnyMomentLeavesTheFilesInStep) {
    // A folder in use cannot be opened a second time, so the platform has to let go before the
    // child opens it.
    platform.reset();
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            DataFolder folder(disk.path());
            // The delay runs from 1 to 1394 microseconds over the 200 rounds, so the kills fall at
            // different points of the writing. It is set after the folder has opened, so it is the
            // loop below that gets interrupted.
            ualarm(1 + round * 7, 0);  // Its signal ends the process wherever it is.
            for (int count = 0;; ++count) {
                folder.begin();
                // All three files get the same text in one transaction, so two that differ betray
                // a half-applied commit. A kill before the first commit can leave them all absent
                // in the first round, and absent reads compare equal too.
                for (const char* name : {"a", "b", "c"})
                    folder.write(name, fmt::format("{} {}", round, count));
                folder.commit();
            }
        }
        // The files may be opened only once the child is gone, as it holds the folder until it
        // ends.
        waitpid(child, nullptr, 0);
        const DataFolder folder(disk.path());
        ASSERT_EQ(folder.read("a"), folder.read("b"));
        ASSERT_EQ(folder.read("b"), folder.read("c"));
    }
    // Whatever an interrupted commit leaves behind must be gone once the folder has been opened
    // again.
    EXPECT_THAT(disk.list(), ElementsAre("a", "b", "c", "device-id"));
}

TEST_F(Storage, AFullDiskKeepsTheOldContentUntilThereIsRoom) {
    const Log::Scope logging(platform->log());
    DataFolder& folder = platform->dataFolder();
    // Nothing writes "save" again, so these empty transactions are what gives the folder its
    // chances to retry. Running 200 of them also shows that a lasting failure is logged once and
    // not at each frame.
    const auto runFrames = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            folder.begin();
            folder.commit();
        }
    };
    folder.write("save", "old");
    {
        const FullDisk full;
        folder.write("save", "new and much longer");
        runFrames();
    }
    // The failed write must leave the old file whole, not cut to the first eight bytes of the new
    // text.
    EXPECT_EQ(disk.read("save"), "old");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Could not save")));
    runFrames();
    EXPECT_EQ(disk.read("save"), "new and much longer");
}

TEST_F(Storage, RefusesAFolderInUseOrUnwritableAndNamesThatLeaveIt) {
    // The fixture's platform already holds this folder.
    EXPECT_THAT([&] { DataFolder{disk.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    // The first path lies below a regular file, which can hold no folder; the second is a file
    // system where no file can be created, even by root.
    for (const std::string& path : {disk.pathOf("device-id/inside"), std::string("/proc")}) {
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
    }
    // A climb, an absolute path, a climb behind a folder name ("a/../../out" comes down to
    // "../out") and a name that is no file at all.
    for (const char* name : {"../out", "/etc/out", "a/../../out", ""}) {
        EXPECT_THROW(platform->dataFolder().write(name, "x"), std::runtime_error) << name;
    }
    // The refusal comes before anything is created, so not even the folder "a" appears.
    EXPECT_THAT(disk.list(), ElementsAre("device-id"));
}

TEST_F(Storage, PreferencesKeepTheirTypesAndAWipeKeepsTheDeviceId) {
    const std::string id = platform->device().facts().uniqueId;
    platform->preferences().setInt("count", 3);
    platform->preferences().setString("digits", "3");
    reopen();
    const JsonReader file = JsonReader::parse(disk.read("preferences.json"));
    EXPECT_EQ(file.keys(), (std::vector<std::string>{"count", "digits", "~checksum"}));
    EXPECT_EQ(platform->preferences().getInt("count"), 3);
    // A string is not converted, even when it reads as a number: the caller gets the fallback.
    EXPECT_EQ(platform->preferences().getInt("digits", -1), -1);

    platform->preferences().removeAll();
    reopen();
    EXPECT_FALSE(platform->preferences().has("count"));
    EXPECT_EQ(platform->device().facts().uniqueId, id);
    // The identifier lives in a file of its own, which is why a wipe can take the preferences and
    // their previous copy and still leave it.
    EXPECT_THAT(disk.list(), ElementsAre("device-id"));
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(Storage, ADamagedDeviceIdentifierIsReplaced) {
    const std::string sound = platform->device().facts().uniqueId;
    // Too long, with spaces, not valid UTF-8, and empty. Each must give a new identifier of the
    // usual length, not the earlier one.
    for (const std::string& damaged :
         {std::string(2000, 'a'), std::string("id with spaces"), std::string("\xff\xfe"), std::string()}) {
        disk.write("device-id", damaged);
        reopen();
        const std::string id = platform->device().facts().uniqueId;
        EXPECT_EQ(id.size(), sound.size()) << damaged;
        EXPECT_NE(id, sound);
    }
    // Reopened with no new damage, to show that the last replacement was itself saved.
    reopen();
    EXPECT_EQ(platform->device().facts().uniqueId, trim(disk.read("device-id")));
}

TEST_F(Storage, AValueOfAWrongTypeIsDroppedAlone) {
    // As an earlier version wrote the file: with no checksum.
    const std::string sound = R"({"count":3,"name":"Zoë","damaged":)";
    // Each piece completes valid JSON, such as {"count":3,"name":"Zoë","damaged":1.5}, so only the
    // one value is at fault. The last two are numbers that a 32-bit int cannot hold.
    for (const char* wrong : {"null", "[]", "[1]", "{}", "{\"a\":1}", "true", "1.5", "1e30", "99999999999"}) {
        logged.clear();
        disk.write("preferences.json", sound + wrong + "}");
        reopen();
        const Preferences& preferences = platform->preferences();
        EXPECT_EQ(preferences.getInt("count"), 3) << wrong;
        EXPECT_EQ(preferences.getString("name"), "Zoë") << wrong;
        EXPECT_FALSE(preferences.has("damaged")) << wrong;
        // This is how a caller tells a dropped value from one that was never stored, as has() is
        // false for both.
        EXPECT_TRUE(preferences.wasDamaged("damaged")) << wrong;
        EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged holds neither"))) << wrong;
    }
    // One bad value does not make the file a damaged one, so no copy is set aside.
    EXPECT_THAT(disk.list(), Not(Contains(HasSubstr(".damaged"))));

    // Of the other type: read as the fallback, and kept, as some other reader may want it so.
    disk.write("preferences.json", R"({"count":"three","name":7})");
    reopen();
    EXPECT_EQ(platform->preferences().getInt("count", -1), -1);
    EXPECT_EQ(platform->preferences().getString("name", "none"), "none");
    EXPECT_TRUE(platform->preferences().wasDamaged("count"));
    // A new value clears the mark for its own key, while "name" must still fall back.
    platform->preferences().setInt("count", 4);
    EXPECT_FALSE(platform->preferences().wasDamaged("count"));
    EXPECT_EQ(platform->preferences().getString("name", "none"), "none");
}

TEST_F(Storage, ADamagedByteCostsAtMostTheLastChange) {
    Preferences* preferences = &platform->preferences();
    preferences->setInt("count", 1);
    preferences->setString("claimed", "True");
    preferences->setString("pending", "1");
    // "pending" is gone one change before the last, so it would turn up again if a copy older than
    // the previous one were read.
    preferences->remove("pending");
    preferences->setInt("count", 2);
    const std::map<std::string, std::string> before = {{"count", "1"}, {"claimed", "True"}};
    const std::map<std::string, std::string> after = {{"count", "2"}, {"claimed", "True"}};
    const std::string sound = disk.read("preferences.json");
    const std::string previous = disk.read("preferences.json.previous");

    // The fallbacks "-1" and "?" match neither expected map, so a key that is present but
    // unreadable shows as a difference.
    const auto values = [&] {
        std::map<std::string, std::string> held;
        const Preferences& stored = platform->preferences();
        if (stored.has("count")) held["count"] = std::to_string(stored.getInt("count", -1));
        for (const char* key : {"claimed", "pending"}) {
            if (stored.has(key)) held[key] = stored.getString(key, "?");
        }
        return held;
    };
    for (const Damage& damage : damagesOf(sound)) {
        disk.write("preferences.json", damage.bytes);
        disk.write("preferences.json.previous", previous);
        reopen();
        // The test does not ask which damages are noticed. It asks that the values fit the answer:
        // all of the old state or all of the new, never a mixture.
        const bool fellBack = platform->dataFolder().takeFallBack();
        EXPECT_EQ(values(), fellBack ? before : after) << damage.what;
        EXPECT_EQ(std::filesystem::exists(disk.pathOf("preferences.json.damaged")), fellBack) << damage.what;
        // Removed so that the next round's check does not find this round's copy.
        std::filesystem::remove(disk.pathOf("preferences.json.damaged"));
    }

    // With no good copy beside it the file starts afresh, and is kept for a look.
    disk.write("preferences.json", "{\"cut");
    // This parses, but it is an array and not an object, so it cannot serve as a copy either.
    disk.write("preferences.json.previous", "[]");
    reopen();
    EXPECT_FALSE(platform->preferences().has("count"));
    platform->preferences().setInt("fresh", 1);
    EXPECT_EQ(disk.read("preferences.json.damaged"), "{\"cut");
    EXPECT_THAT(logged, Contains(HasSubstr("start afresh")));
}

TEST_F(Storage, ThePreviousCopiesOfTheKeptFilesShowOneMoment) {
    DataFolder& folder = platform->dataFolder();
    // Only files named here get a previous copy, which is why "other" has none below.
    folder.keepPrevious("a");
    folder.keepPrevious("b");
    const auto step = [&](std::initializer_list<std::pair<const char*, const char*>> writes) {
        folder.begin();
        for (const auto& [name, content] : writes) folder.write(name, content);
        folder.commit();
    };
    step({{"a", "a1"}, {"b", "b1"}});
    // "b" is not written here, yet both copies must show the moment before this commit: a1 and b1.
    // After b2 they show a2 and b1, and after a3 they show a2 and b2.
    step({{"a", "a2"}});
    EXPECT_EQ(folder.readPrevious("a"), "a1");
    EXPECT_EQ(folder.readPrevious("b"), "b1");
    step({{"b", "b2"}});
    EXPECT_EQ(folder.readPrevious("a"), "a2");
    EXPECT_EQ(folder.readPrevious("b"), "b1");
    step({{"a", "a3"}, {"other", "x"}});
    EXPECT_EQ(folder.readPrevious("a"), "a2");
    EXPECT_EQ(folder.readPrevious("b"), "b2");
    EXPECT_EQ(folder.readPrevious("other"), std::nullopt);

    folder.remove("a");
    folder.commit();
    EXPECT_FALSE(std::filesystem::exists(disk.pathOf("a.previous")));
}

TEST_F(Storage, TheAnalyticsFileKeepsOnePreviousFileOfBoundedSize) {
    constexpr std::uintmax_t kMostBytes = 400;
    DataFolder& folder = platform->dataFolder();
    // Counts the events of both runs, 0 to 119, and hides the fixture's log of the same name.
    int logged = 0;
    // A second run starts from what the first left.
    for (int run = 0; run < 2; ++run) {
        AnalyticsFile file(folder, kMostBytes);
        for (int event = 0; event < 60; ++event, ++logged)
            file.logEvent("matches_runs", {{"runs", std::int64_t{logged}}});
    }
    const std::string current = folder.read(AnalyticsFile::kFileName).value_or("");
    const std::string previous = folder.read(AnalyticsFile::kPreviousName).value_or("");
    EXPECT_LE(current.size(), kMostBytes);
    EXPECT_LE(previous.size(), kMostBytes);
    EXPECT_FALSE(folder.read("analytics.jsonl.previous.previous"));

    // The two files hold the latest events, in order, with none lost where one became the other.
    std::vector<std::string> lines = split(previous + current, '\n');
    // The newline that ends the last event leaves an empty piece after the split.
    std::erase(lines, "");
    // Keeps the loop below from passing on few lines or none.
    ASSERT_GT(lines.size(), 10u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Counted back from the newest event: with 120 logged and 12 lines kept, the first line
        // must carry 108 and the last 119. The closing brace in the pattern stops 11 from matching
        // 119.
        const int runs = logged - static_cast<int>(lines.size() - i);
        EXPECT_THAT(lines[i], HasSubstr(fmt::format("\"runs\":{}}}", runs)));
    }
}

}  // namespace
}  // namespace tallowby
