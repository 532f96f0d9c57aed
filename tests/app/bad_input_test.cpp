/*
 * Starts the programs as child processes with bad flags, settings or surroundings, and checks that
 * they refuse with exit code 1 and one line of errors, leaving the home folder empty. Asking for
 * help or the version must instead end with code 0.
 */
#include "app/program_test.h"
#include "platform/data_folder.h"

namespace tallowby {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class BadInput : public ProgramTest {
protected:
    void expectRefusal(ChildProcess program, const std::string& reason) const {
        SCOPED_TRACE(reason);
        program.closeInput();
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_THAT(program.errors(), HasSubstr(reason));
        // This is the secretKey in cut.json: a complaint about malformed JSON must not quote the
        // file's content.
        EXPECT_THAT(program.errors(), Not(HasSubstr("hunter2")));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
        EXPECT_THAT(home.list(), IsEmpty());
    }
};

TEST_F(BadInput, BothProgramsRefuseInOneLineAndLeaveTheDiskAlone) {
    // The first file breaks off inside a string, so it cannot be parsed. The second is valid JSON
    // with an unknown key.
    files.write("cut.json", R"({"backend": {"secretKey": "hunter2)");
    files.write("typo.json", R"({"sever": "127.0.0.1:1"})");
    const TempFolder busy;
    // Holds the folder until the test ends, so that programs pointed at it find it in use.
    const DataFolder otherGame(busy.path());
    // Each case pairs the flags with a text that the error must contain. The path below cut.json
    // cannot be created, because its parent is a file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--data-dir"}, "--data-dir"},
        {{"--server", "nowhere"}, "HOST:PORT"},
        {{"--settings", files.pathOf("absent.json")}, "no settings file"},
        {{"--settings", files.pathOf("cut.json")}, "malformed JSON"},
        {{"--settings", files.pathOf("typo.json")}, "sever"},
        {onFreePort({"--data-dir", files.pathOf("cut.json/below-a-file")}), "cannot write"},
        {onFreePort({"--data-dir", busy.path()}), "in use"},
    };
    for (const char* program : {"tallowby", "tallowby-drive"}) {
        SCOPED_TRACE(program);
        for (const auto& [flags, reason] : cases) {
            // SDL's dummy driver needs no display, so a missing one cannot be the reason for the
            // refusal.
            expectRefusal(start(program, flags, {"SDL_VIDEODRIVER=dummy"}), reason);
        }
    }
    EXPECT_THAT(busy.list(), IsEmpty());
}

TEST_F(BadInput, TheGameNeedsADisplay) {
    expectRefusal(start("tallowby", onFreePort()), "no display");
    expectRefusal(start("tallowby", onFreePort(), {"DISPLAY=unix:9999"}), "no display");
}

TEST_F(BadInput, TheDriverChecksItsOwnFlags) {
    // The first pair names its type so that the list's type can be deduced from it.
    for (const auto& [flag, value] :
         {std::pair{"--size", "1280"}, {"--size", "0x720"}, {"--fps", "0"}, {"--seed", "x"}}) {
        expectRefusal(start("tallowby-drive", onFreePort({flag, value})), flag);
    }
}

TEST_F(BadInput, HelpAndVersionAreNoErrorsAndNeedNoDisplay) {
    // The odd number shows that the version printed was read from this settings file.
    files.write("version.json", R"({"appVersion": "7.8.9.10"})");
    ChildProcess version = start("tallowby", {"--version", "--settings", files.pathOf("version.json")});
    EXPECT_THAT(version.readLine(), EndsWith(" 7.8.9.10"));
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_EQ(start("tallowby", {"--help"}).exitCode(), 0);
    EXPECT_THAT(home.list(), IsEmpty());
}

}  // namespace
}  // namespace tallowby
