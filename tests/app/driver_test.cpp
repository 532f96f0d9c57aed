/*
 * Drives the built tallowby-drive program from outside, as a child process that takes one command
 * per line and answers each with one line of JSON. The helpers keep that exchange in step, and the
 * tests judge the program by its answers, its exit code, its error output and the files left in
 * its home folder. Game time moves on by the "wait" commands, so the order of the commands is the
 * timeline of each test.
 */
#include <csignal>

#include "app/program_test.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Driver = ProgramTest;

JsonReader ask(ChildProcess& driver, const std::string& command) {
    driver.writeLine(command);
    return JsonReader::parse(driver.readLine());
}

void tell(ChildProcess& driver, const std::string& command) {
    const JsonReader answer = ask(driver, command);
    EXPECT_TRUE(answer["ok"].flag()) << command << ": " << answer.json();
}

// Besides collecting the names, this checks that every node carries the full set of keys, so each
// look also tests the shape of the answer.
std::vector<std::string> namesSeen(ChildProcess& driver) {
    std::vector<std::string> names;
    for (const JsonReader& node : ask(driver, "look")["nodes"].items()) {
        EXPECT_THAT(node.keys(), testing::IsSupersetOf({"name", "text", "x", "y", "w", "h", "enabled"}));
        names.push_back(node["name"].text());
    }
    return names;
}

TEST_F(Driver, GoesFromLogoToSplashToMenuAndWritesAScreenshot) {
    ChildProcess driver =
        start("tallowby-drive", onFreePort({"--size", "1024x768", "--fps", "30", "--seed", "7"}));
    EXPECT_THAT(namesSeen(driver), Contains("logoScreen"));
    tell(driver, "wait 1.5");
    EXPECT_THAT(namesSeen(driver), AllOf(Contains("splashScreen"), Not(Contains("logoScreen"))));

    // The splash has to outlast the 0.5 seconds after the pause and be gone 1 second later. Had
    // the 600 paused seconds counted, the menu would already be showing at the first of these
    // looks.
    tell(driver, "pause");
    tell(driver, "wait 600");
    tell(driver, "resume");
    tell(driver, "wait 0.5");
    EXPECT_THAT(namesSeen(driver), Contains("splashScreen")) << "game time stands still in a pause";
    tell(driver, "wait 1");
    EXPECT_EQ(ask(driver, "look")["scene"].text(), "MainMenu");

    tell(driver, "shot " + files.pathOf("a menu.png"));
    // In a PNG the width and height follow "IHDR" as big-endian 32-bit numbers: 0,0,4,0 is 1024
    // and 0,0,3,0 is 768, as asked for by --size. The length 12 is given because the string would
    // otherwise end at its first zero byte.
    EXPECT_THAT(files.read("a menu.png"),
                AllOf(StartsWith("\x89PNG"), HasSubstr(std::string("IHDR\0\0\4\0\0\0\3\0", 12))));
    tell(driver, "quit");
    EXPECT_EQ(driver.exitCode(), 0) << driver.errors();
    EXPECT_THAT(driver.errors(), Not(HasSubstr("Step dropped")));
    EXPECT_THAT(home.list(), AllOf(Contains("tallowby/device-id"), Contains("tallowby-server")));
}

TEST_F(Driver, ARecordSetJustBeforeSigkillIsThereAtTheNextStart) {
    {
        ChildProcess driver = start("tallowby-drive", onFreePort());
        for (const char* line : {"wait 12", "tap Button_Guest", "wait 1", "tap playerNameInputFiled",
                                 "type Asha", "tap Button_Proceed"}) {
            tell(driver, line);
        }
        // SIGKILL cannot be caught, so nothing can be saved on the way out: the name must be on
        // disk by the time the last tap is answered.
        driver.signal(SIGKILL);
        ASSERT_EQ(driver.exitCode(), 128 + SIGKILL);
    }
    // With no server, the name can only come from the save file.
    ChildProcess driver = start("tallowby-drive", {"--server", "127.0.0.1:1"});
    for (const char* line : {"wait 5", "tap Button_Offline", "wait 1"}) tell(driver, line);
    EXPECT_THAT(ask(driver, "look").json(), HasSubstr(R"("name":"playerNameText","text":"Asha")"));
}

TEST_F(Driver, AnswersEveryBadLineAndCarriesOn) {
    ChildProcess driver = start("tallowby-drive", {"--server", "127.0.0.1:1"});
    // The byte \xFF is not valid UTF-8 and the quote after it needs escaping, yet the answer must
    // still parse as JSON. /dev/full can be opened but fails on writing, unlike the /proc path,
    // which cannot be created.
    for (const char* line : {"", "dance", "\xFF\"", "wait", "wait -1", "wait nan", "wait 1e300", "wait 1 2",
                             "tap", "tap Nothing", "tap 5000 5", "drag 1 2 3", "type unfocused", "net maybe",
                             "shot", "shot /proc/no/frame.png", "shot /dev/full", "quit now"}) {
        const JsonReader answer = ask(driver, line);
        EXPECT_FALSE(answer["ok"].flag()) << line;
        EXPECT_TRUE(answer.has("error")) << line;
    }
    for (const char* line :
         {" wait  0.1 \r", "tap 5 5", "tap logoScreen", "drag 1 2 300 4", "back", "net off", "net on"}) {
        tell(driver, line);
    }
    driver.closeInput();
    EXPECT_EQ(driver.exitCode(), 0) << driver.errors();
    EXPECT_THAT(home.list(), Not(Contains("tallowby-server"))) << "it was told of a server";
}

TEST_F(Driver, RunsNoServerOfItsOwnWhereOneListens) {
    ChildProcess server =
        start("tallowby-server", {"--listen", "127.0.0.1:0", "--data-dir", files.pathOf("server")});
    // The last word of the ready line is the address with the port that the system chose for port
    // 0.
    const std::string ready = server.readLine();
    files.write("there.json", R"({"server": ")" + ready.substr(ready.rfind(' ') + 1) + "\"}");
    ChildProcess driver = start("tallowby-drive", {"--settings", files.pathOf("there.json")});
    // The answer shows that the program has started up, so the missing server folder cannot just
    // mean that the test looked too early.
    tell(driver, "wait 0");
    EXPECT_THAT(home.list(), Not(Contains("tallowby-server")));
}

}  // namespace
}  // namespace tallowby
