/*
 * Checks that a web request leaves only after the changes made before it are on disk. Each test
 * drives the order begin, write or remove, send, commit on the platform's data folder, while a
 * scripted peer on loopback shows whether a connection was made. A commit seam, a callback run
 * within the commit, throws to stand for a full disk or a killed process.
 */
#include <poll.h>

#include <filesystem>

#include "platform/platform_fixture.h"
#include "support/scripted_peer.h"

namespace tallowby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// What the commit throws on a disk that takes no more.
[[noreturn]] void diskFull(std::string_view) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "cannot write");
}

class DiskFirst : public PlatformTest {
protected:
    /// Kept, as nobody waiting for a reply would cancel the request.
    void send(std::string_view path) { replies.push_back(platform->http().send({peer.url(path), "{}"})); }

    /// A loopback connection is queued as it is made, so one that is not there now was never made.
    bool sent() const {
        // The timeout is zero, so poll answers at once: 1 when a connection waits to be accepted,
        // 0 when none does. Nothing is accepted here, so received can still take it.
        pollfd waiting{.fd = peer.listener().number(), .events = POLLIN, .revents = 0};
        return ::poll(&waiting, 1, 0) == 1;
    }
    // Takes the next waiting connection, so calls in a row also check the order in which requests
    // left.
    std::string received() const { return peer.accept().receive(); }

    /// The frames that pass while a full disk is tried again, about a second's worth.
    void runFrames(int count) {
        // These frames change nothing themselves; what reaches the disk during them was left over
        // from an earlier commit.
        for (int frame = 0; frame < count; ++frame) {
            folder().begin();
            folder().commit();
        }
    }

    DataFolder& folder() { return platform->dataFolder(); }
    // Looks at the disk itself, since the folder's own read also returns changes that are not
    // committed yet.
    bool onDisk(std::string_view name) const { return std::filesystem::exists(disk.pathOf(name)); }

    ScriptedPeer peer;
    std::vector<Pending<WebReply>> replies;
};

TEST_F(DiskFirst, ARequestWaitsForTheCommitOfTheChangesBeforeItAndNoneOvertakesAnother) {
    folder().begin();
    send("/before");
    ASSERT_TRUE(sent()) << "with nothing unsaved, a request goes at once";
    EXPECT_THAT(received(), StartsWith("POST /before"));

    folder().write("save", "paid");
    send("/reports");
    // A second change between the two requests must not split them or alter their order; one
    // commit releases both.
    folder().remove("unrelated");
    send("/later");
    EXPECT_FALSE(sent());
    EXPECT_FALSE(onDisk("save"));

    folder().commit();
    EXPECT_EQ(disk.read("save"), "paid");
    EXPECT_THAT(received(), StartsWith("POST /reports"));
    EXPECT_THAT(received(), StartsWith("POST /later"));
}

TEST_F(DiskFirst, AFullDiskHoldsEveryRequestAndSaysSoUntilThereIsRoom) {
    const Log::Scope logging(platform->log());
    // Written before begin, so it is on disk without a commit, and "old" is still found there
    // after the failed ones.
    folder().write("save", "old");
    folder().setCommitSeam(diskFull);
    folder().begin();
    folder().write("save", "new");
    send("/first");
    folder().commit();
    EXPECT_EQ(folder().trouble(), SaveTrouble::DiskFull);
    for (int round = 0; round < 3; ++round) {
        runFrames(100);
        // Nothing is changed in this frame, yet its request must wait too, because the earlier
        // change is still unsaved and "/first" is ahead of it.
        folder().begin();
        send("/meanwhile");
        folder().commit();
    }
    EXPECT_FALSE(sent());
    EXPECT_EQ(disk.read("save"), "old");
    EXPECT_EQ(folder().read("save"), "new");

    folder().setCommitSeam({});
    runFrames(100);
    EXPECT_EQ(folder().trouble(), std::nullopt);
    EXPECT_EQ(disk.read("save"), "new");
    EXPECT_THAT(received(), StartsWith("POST /first"));
    for (int round = 0; round < 3; ++round) EXPECT_THAT(received(), StartsWith("POST /meanwhile"));
    // Over three hundred frames on the full disk log one line, and the recovery logs one more.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Could not save"), HasSubstr("Saved again")));
}

TEST_F(DiskFirst, AKillAtEachStepOfTheCommitSendsNothingAndLeavesAllOldOrAllNew) {
    const std::vector<std::string> names = {"kept", "save", "other"};
    const auto contents = [&](const DataFolder& folder) {
        // Optional values keep a missing file apart from an empty one.
        std::vector<std::optional<std::string>> held;
        for (const std::string& name : names) held.push_back(folder.read(name));
        return held;
    };
    bool reachedTheEnd = false;
    // Each round lets the commit get one step further, so the number of steps need not be known.
    // If the seam is called five times, steps 0 to 4 are kills and step 5 runs to the end, where
    // steps <= step holds.
    for (int step = 0; !reachedTheEnd; ++step) {
        SCOPED_TRACE(fmt::format("killed after step {}", step));
        std::filesystem::remove_all(disk.path());
        reopen();
        folder().keepPrevious("kept");
        for (const std::string& name : names) folder().write(name, name + " old");
        const auto old = contents(folder());

        int steps = 0;
        std::string stoppedAt = "the end";
        folder().setCommitSeam([&](std::string_view done) {
            if (steps++ < step) return;
            stoppedAt = done;
            // Freezing comes before the throw so that the folder, like a dead process, does no
            // more work on disk when the error is handled or the platform is closed.
            folder().freeze();
            throw std::runtime_error("killed");
        });
        folder().begin();
        for (const std::string& name : names) folder().write(name, name + " new");
        send("/reports");
        folder().commit();
        reachedTheEnd = steps <= step;
        EXPECT_EQ(sent(), reachedTheEnd) << stoppedAt;
        // Up to the staged steps the old contents must survive; past them the new ones must, even
        // if reopening has to finish the job. The folder is read now because reopen discards what
        // it holds in memory.
        const auto wanted = stoppedAt.starts_with("staged") ? old : contents(folder());

        reopen();
        EXPECT_EQ(contents(folder()), wanted) << stoppedAt;
        // Whatever the kill left is gone, and the kept file's copy is the moment before.
        EXPECT_FALSE(onDisk(".staging")) << stoppedAt;
        EXPECT_FALSE(onDisk(".journal")) << stoppedAt;
        if (wanted != old) {
            EXPECT_EQ(folder().readPrevious("kept"), "kept old") << stoppedAt;
        }
    }
}

}  // namespace
}  // namespace tallowby
