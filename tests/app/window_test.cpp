#include <poll.h>

#include <csignal>
#include <functional>

#include "app/program_test.h"
#include "platform/patience.h"

// Last, because its macros collide with the test framework's names.
#include <X11/Xlib.h>

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::Not;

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

    ChildProcess desktop{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x450x24", "-noreset", "-nolisten",
                          "tcp", "-fbdir", files.path()}};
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

TEST_F(RealWindow, ASignalIsAnOrderlyQuitEvenWhileMinimised) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = startGame();
        const std::string window = std::to_string(gameWindow());
        if (signal == SIGTERM)
            ChildProcess({"xdotool", "windowunmap", "--sync", window}, {display}).exitCode();
        game.signal(signal);
        EXPECT_EQ(game.exitCode(), 0) << game.errors();
    }
}

}  // namespace
}  // namespace tallowby
