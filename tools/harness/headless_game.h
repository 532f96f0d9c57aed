#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app.h"
#include "engine/inspection.h"
#include "harness/simulation.h"

namespace tallowby {

struct HeadlessOptions {
    std::string dataDir;
    Settings settings;
    std::uint64_t seed = 1;
    Vec2 pixels = Canvas::kReference;
    /// Overrides the game's own target when above 0.
    int fps = 0;
    bool dev = false;
    /// Starts with the network gone.
    bool offline = false;
    /// Nothing on its desktop opens a web or mail address.
    bool noBrowser = false;
    /// Builds the scene to start in, in place of the splash.
    SceneTree::Builder firstScene{};
    /// Takes the log, which is otherwise kept for log().
    Log::Sink logSink{};
};

/// The whole game without a window, played as a player would: through its input, hit-testing,
/// files and sockets. What cannot be done throws std::runtime_error.
class HeadlessGame {
public:
    static constexpr double kDefaultLimitSeconds = 60;

    /// Not yet running.
    HeadlessGame(Simulation& simulation, HeadlessOptions options);
    /// Kills a game that still runs.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Launches the game on its data folder, up to and including its first frame.
    void start();
    /// As closing the window does.
    void quit();
    /// As SIGKILL does: no pause, and nothing more reaches the disk or the network.
    void kill();
    /// Quits if it is running, then starts.
    void restart();
    bool isRunning() const { return running_ != nullptr; }
    /// Changes take effect at the next start.
    HeadlessOptions& options() { return options_; }

    void wait(double seconds) { simulation_.wait(seconds); }
    /// Up to and including this game's next frame.
    void frame();
    /// The condition is asked after every frame, with this app current.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                                 double limitSeconds = kDefaultLimitSeconds);
    /// These three throw, saying what is on screen instead, when the limit passes.
    void waitFor(std::string_view name, double limitSeconds = kDefaultLimitSeconds);
    void waitWhile(std::string_view name, double limitSeconds = kDefaultLimitSeconds);
    void waitForScene(std::string_view name, double limitSeconds = kDefaultLimitSeconds);

    std::string scene();
    std::vector<NodeReport> look();
    /// The frontmost visible node of that name.
    std::optional<NodeReport> find(std::string_view name);
    /// The same for one that must be there.
    NodeReport node(std::string_view name);
    bool sees(std::string_view name) { return find(name).has_value(); }
    std::string text(std::string_view name) { return node(name).text; }
    /// Writes the frame as a PNG. Nothing is drawn at any other time.
    void shot(const std::string& path);

    /// The press is seen by the next frame and the release by the one after.
    void tap(std::string_view name);
    void tap(Vec2 pixel);
    void drag(Vec2 from, Vec2 to);
    /// Replaces the text of the focused field.
    void type(const std::string& text);
    void back();
    void pause();
    void resume();
    void net(bool on);

    /// Calls game code between two frames, with this app current, and gives its result.
    template <class Code>
    decltype(auto) run(Code&& code) {
        const App::Scope scope(app());
        return code();
    }
    App& app();
    Preferences& prefs() { return app().platform().preferences(); }

    /// These four span every start of this game, and may be cleared.
    std::vector<std::string>& log() { return log_; }
    std::vector<std::string>& errors() { return errors_; }
    std::vector<std::string>& warnings() { return warnings_; }
    std::vector<std::string>& openedUrls() { return openedUrls_; }
    /// The latest clips that began to play unmuted, by their path under assets/, oldest first.
    static constexpr std::size_t kSoundsKept = 64;
    std::vector<std::string>& sounds() { return sounds_; }
    const std::string& clipboard() const { return clipboard_; }
    /// The titles of the desktop notifications shown.
    const std::vector<std::string>& notices() const { return notices_; }
    /// Whether a line of the log contains the text.
    bool logged(std::string_view text) const;
    int droppedSteps() const;

    /// Called between any two frames of this game. What it throws ends the wait or tap under way.
    std::function<void()> betweenFrames;

private:
    friend class Simulation;
    struct Running;

    PlatformOptions platformOptions();
    /// Infinite while the game is paused or not running.
    double nextFrameAt() const;
    void runFrame();
    /// The quit itself: a pause and the actors' last word.
    void end();
    void settleNetwork();
    void stop();
    Input& input();
    void waitOrThrow(const std::function<bool()>& condition, double limitSeconds, const std::string& awaited);
    std::string describeScreen();

    Simulation& simulation_;
    HeadlessOptions options_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> sounds_;
    std::vector<std::string> notices_;
    std::string clipboard_;
    int earlierDroppedSteps_ = 0;
    double lastFrameAt_ = 0;
    std::unique_ptr<Running> running_;
};

}  // namespace tallowby
