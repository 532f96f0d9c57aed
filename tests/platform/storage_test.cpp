#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/platform_fixture.h"

namespace tallowby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Storage = PlatformTest;

/// While it lives no file can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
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
    EXPECT_THAT(disk.list(), ElementsAre("device-id", "old"));
    folder.commit();
    EXPECT_THAT(disk.list(), ElementsAre("deep", "deep/new.file", "device-id"));
}

TEST_F(Storage, AKillAtAnyMomentLeavesTheFilesInStep) {
    platform.reset();
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            DataFolder folder(disk.path());
            ualarm(1 + round * 7, 0);  // Its signal ends the process wherever it is.
            for (int count = 0;; ++count) {
                folder.begin();
                for (const char* name : {"a", "b", "c"})
                    folder.write(name, fmt::format("{} {}", round, count));
                folder.commit();
            }
        }
        waitpid(child, nullptr, 0);
        const DataFolder folder(disk.path());
        ASSERT_EQ(folder.read("a"), folder.read("b"));
        ASSERT_EQ(folder.read("b"), folder.read("c"));
    }
    EXPECT_THAT(disk.list(), ElementsAre("a", "b", "c", "device-id"));
}

TEST_F(Storage, AFullDiskKeepsTheOldContentUntilThereIsRoom) {
    const Log::Scope logging(platform->log());
    DataFolder& folder = platform->dataFolder();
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
    EXPECT_EQ(disk.read("save"), "old");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Could not save")));
    runFrames();
    EXPECT_EQ(disk.read("save"), "new and much longer");
}

TEST_F(Storage, RefusesAFolderInUseOrUnwritableAndNamesThatLeaveIt) {
    EXPECT_THAT([&] { DataFolder{disk.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    for (const std::string& path : {disk.pathOf("device-id/inside"), std::string("/proc")}) {
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
    }
    for (const char* name : {"../out", "/etc/out", "a/../../out", ""}) {
        EXPECT_THROW(platform->dataFolder().write(name, "x"), std::runtime_error) << name;
    }
    EXPECT_THAT(disk.list(), ElementsAre("device-id"));
}

TEST_F(Storage, PreferencesKeepTheirTypesAndAWipeKeepsTheDeviceId) {
    const std::string id = platform->device().facts().uniqueId;
    platform->preferences().setInt("count", 3);
    platform->preferences().setString("digits", "3");
    reopen();
    EXPECT_EQ(disk.read("preferences.json"), "{\"count\":3,\"digits\":\"3\"}\n");
    EXPECT_EQ(platform->preferences().getInt("count"), 3);
    EXPECT_EQ(platform->preferences().getInt("digits", -1), -1);

    platform->preferences().removeAll();
    reopen();
    EXPECT_FALSE(platform->preferences().has("count"));
    EXPECT_EQ(platform->device().facts().uniqueId, id);
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    for (const char* damaged : {"{\"cut", "{\"fine\":1,\"nested\":{}}"}) {
        disk.write("preferences.json", damaged);
        reopen();
        EXPECT_FALSE(platform->preferences().has("fine"));
        platform->preferences().setInt("fresh", 1);
    }
    EXPECT_EQ(disk.read("preferences.json.damaged"), "{\"cut");
    EXPECT_EQ(disk.read("preferences.json.damaged-2"), "{\"fine\":1,\"nested\":{}}");
    EXPECT_THAT(logged, Contains(HasSubstr("preferences.json.damaged-2")));
}

}  // namespace
}  // namespace tallowby
