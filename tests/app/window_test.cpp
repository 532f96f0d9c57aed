#include <poll.h>

#include <csignal>
#include <functional>
#include <map>

#include "app/program_test.h"
#include "platform/patience.h"
#include "support/menu_steps.h"

// Last, because its macros collide with the test framework's names.
#include <X11/Xlib.h>

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Vec2 kDesktop{800, 450};

/// Buttons to click in turn, and what the analytics then say.
struct Step {
    std::vector<std::string> buttons;
    std::string sign;
};

/// The last is the prompt to hit the tutorial's first ball, which waits for the tap.
const std::vector<Step> kFirstRun{
    {{"Button_Guest", "Button_Proceed"}, "guest_login"},
    {{"FirstStepFunction", "tapOnPlayOffButton"}, "tutorial_start"},
    {{"SecondStepFunction", "countrySelectButton:0"}, "select_country"},
    {{"overselectbutton"}, "select_overs"},
    {{"nextButton"}, "next_step_selection"},
    {{"CompletedFTUE"}, "tap_popup"},
    {{"SecondFTUE"}, "hit_ball_1"},
};

/// Plays the steps without a window, to learn where each button is on a screen of that size.
std::map<std::string, Vec2> rehearse(const std::vector<Step>& steps, Vec2 pixels) {
    const TempFolder serverFolder, playerFolder;
    Simulation simulation;
    Settings settings = Settings::packaged(Assets::packaged());
    const LocalServer server(
        {.port = 0, .dataDir = serverFolder.path(), .settings = settings, .clock = simulation.clock()});
    settings.pointAt(server.address());
    HeadlessGame game(simulation, {.dataDir = playerFolder.path(), .settings = settings, .pixels = pixels});
    game.start();
    reachMainPanel(game);

    std::map<std::string, Vec2> spots;
    for (const Step& step : steps) {
        for (const std::string& button : step.buttons) {
            game.waitFor(button);
            game.wait(1);
            const Rect bounds = game.node(button).bounds;
            game.tap(spots[button] = bounds.origin + bounds.size * 0.5f);
        }
    }
    return spots;
}

std::string whole(float pixels) {
    return std::to_string(std::lround(pixels));
}

/// The real game on a virtual desktop. It runs in real time, so these tests watch and wait.
class RealWindow : public ProgramTest {
protected:
    static bool eventually(const std::function<bool()>& condition) {
        constexpr int kLookEveryMillis = 20;
        for (const Patience patience(90); !patience.exhausted(); ::poll(nullptr, 0, kLookEveryMillis)) {
            if (condition()) return true;
        }
        return false;
    }

    ChildProcess startGame() const {
        // Merely loading an OpenGL driver leaks in a way that the sanitizer would report.
        return start("tallowby", onFreePort(),
                     {display, "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
    }

    ::Window gameWindow() const {
        ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Tallowby Cricket"},
                            {display});
        return std::stoul(search.readLine());
    }

    void xdotool(std::vector<std::string> command) const {
        command.insert(command.begin(), "xdotool");
        ASSERT_EQ(ChildProcess(command, {display}).exitCode(), 0);
    }

    void fillDesktop(::Window window) const {
        const std::string id = std::to_string(window);
        xdotool(
            {"windowmove", id, "0", "0", "windowsize", "--sync", id, whole(kDesktop.x), whole(kDesktop.y)});
    }

    void click(Vec2 pixel) const { xdotool({"mousemove", whole(pixel.x), whole(pixel.y), "click", "1"}); }

    std::string analytics() const { return home.read("tallowby/analytics.jsonl"); }
    bool hasReported(const std::string& sign) const { return analytics().find(sign) != std::string::npos; }

    /// What a window manager sends for a click on the cross.
    void close(::Window window) const {
        ::Display* connection = XOpenDisplay(displayName.c_str());
        ASSERT_TRUE(connection);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
        XSendEvent(connection, window, False, NoEventMask, &event);
        XCloseDisplay(connection);
    }

    std::string screen() const { return files.read("Xvfb_screen0"); }

    void TearDown() override {
        desktop.signal(SIGTERM);
        desktop.exitCode();
    }

    ChildProcess desktop{{"Xvfb", "-displayfd", "1", "-screen", "0",
                          whole(kDesktop.x) + 'x' + whole(kDesktop.y) + "x24", "-noreset", "-nolisten", "tcp",
                          "-fbdir", files.path()}};
    std::string displayName = ':' + desktop.readLine();
    std::string display = "DISPLAY=" + displayName;
};

TEST_F(RealWindow, GoesThroughTheSplashToTheMenuAndClosesCleanly) {
    const std::string emptyDesktop = screen();
    ChildProcess game = startGame();
    const ::Window window = gameWindow();
    ASSERT_TRUE(eventually([&] { return game.errors().find("Splash Screen Over") != std::string::npos; }))
        << game.errors();
    EXPECT_TRUE(screen() != emptyDesktop) << "nothing was drawn";
    // The menu's managers are the first to write the save file.
    EXPECT_TRUE(eventually([&] { return !home.read("tallowby/Tallowby.pq").empty(); }));

    close(window);
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_THAT(game.errors(), Not(HasSubstr("Step dropped")));
}

TEST_F(RealWindow, ANewcomerLogsInFollowsTheTutorialAndScoresWithTheMouse) {
    const std::map<std::string, Vec2> spots = rehearse(kFirstRun, kDesktop);
    ChildProcess game = startGame();
    const ::Window window = gameWindow();
    fillDesktop(window);
    ASSERT_TRUE(eventually([&] { return hasReported("loading_screen"); })) << game.errors();

    for (const Step& step : kFirstRun) {
        // Nothing tells when a button has come in, so each step is clicked until it has worked.
        ASSERT_TRUE(eventually([&] {
            if (hasReported(step.sign)) return true;
            for (const std::string& button : step.buttons) click(spots.at(button));
            return false;
        })) << "no "
            << step.sign << " in\n"
            << analytics() << game.errors();
    }
    // Only a struck ball scores.
    EXPECT_TRUE(eventually([&] { return hasReported("matches_runs"); })) << analytics();

    close(window);
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
    EXPECT_THAT(game.errors(), Not(HasSubstr("Step dropped")));
    EXPECT_EQ(JsonReader::parse(home.read("tallowby/preferences.json"))["FTUEFinish"].integer(), 1);
}

TEST_F(RealWindow, ASignalIsAnOrderlyQuitEvenWhileMinimised) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = startGame();
        const std::string window = std::to_string(gameWindow());
        if (signal == SIGTERM) xdotool({"windowunmap", "--sync", window});
        game.signal(signal);
        EXPECT_EQ(game.exitCode(), 0) << game.errors();
    }
}

}  // namespace
}  // namespace tallowby
