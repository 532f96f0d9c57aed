// What a player sees of a headless game, and does to it.

#include <fstream>
#include <stdexcept>

#include "engine/draw/offscreen.h"
#include "harness/headless_game.h"

namespace tallowby {

namespace {
// One move per frame, so with the press and the release a full drag takes ten frames.
constexpr int kDragFrames = 8;
}

std::string HeadlessGame::scene() {
    return app().scenes().activeName();
}

std::vector<NodeReport> HeadlessGame::look() {
    return visibleNodes(app());
}

std::optional<NodeReport> HeadlessGame::find(std::string_view name) {
    const std::vector<NodeReport> nodes = look();
    // Searches from the back, so when several visible nodes share a name, the last one in the list
    // wins.
    const auto found = std::ranges::find(nodes.rbegin(), nodes.rend(), name, &NodeReport::name);
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

NodeReport HeadlessGame::node(std::string_view name) {
    if (auto found = find(name)) return *found;
    throw std::runtime_error(fmt::format("no node \"{}\" is visible; {}", name, describeScreen()));
}

std::string HeadlessGame::describeScreen() {
    std::string description = scene() + " shows:";
    for (const NodeReport& shown : look()) description += ' ' + shown.name;
    return description;
}

void HeadlessGame::shot(const std::string& path) {
    const std::string png = captureScreen(app());
    std::ofstream file(path, std::ios::binary);
    // The flush comes before the test because a small image may sit in the buffer, and a write
    // that failed later, in the destructor, would go unnoticed.
    if (!(file << png << std::flush)) throw std::runtime_error("cannot write " + path);
}

bool HeadlessGame::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The limit counts simulated seconds, during which other games on the same clock have their
    // frames too. Once this game has stopped, the condition is asked directly, without run().
    return simulation_.waitUntil([&] { return isRunning() ? run(condition) : condition(); }, limitSeconds);
}

void HeadlessGame::waitOrThrow(const std::function<bool()>& condition, double limitSeconds,
                               const std::string& awaited) {
    if (waitUntil(condition, limitSeconds)) return;
    throw std::runtime_error(fmt::format("waited {} s for {}; {}", limitSeconds, awaited, describeScreen()));
}

void HeadlessGame::waitFor(std::string_view name, double limitSeconds) {
    waitOrThrow([&] { return sees(name); }, limitSeconds, std::string(name));
}

void HeadlessGame::waitWhile(std::string_view name, double limitSeconds) {
    waitOrThrow([&] { return !sees(name); }, limitSeconds, fmt::format("{} to go", name));
}

void HeadlessGame::waitForScene(std::string_view name, double limitSeconds) {
    waitOrThrow([&] { return scene() == name; }, limitSeconds, fmt::format("the scene {}", name));
}

Input& HeadlessGame::input() {
    // tap(), drag(), type() and back() all come through here. The check is repeated on each call,
    // so a game that pauses on the press makes the release throw.
    if (app().isPaused()) throw std::runtime_error("the game is paused");
    return app().input();
}

void HeadlessGame::tap(std::string_view name) {
    // Throws when no such node is visible. The centre then has to pass the window check below, so
    // a node centred off screen throws as well.
    tap(node(name).bounds.centre());
}

void HeadlessGame::tap(Vec2 pixel) {
    if (!Rect{{}, app().canvas().pixels()}.contains(pixel)) {
        throw std::runtime_error(fmt::format("{}, {} is outside the window", pixel.x, pixel.y));
    }
    input().feedPress(pixel);
    frame();
    // Press and release fall in separate frames. The first of them may end the game, hence the
    // second look before the release.
    if (isRunning()) input().feedRelease(pixel);
    frame();
}

void HeadlessGame::drag(Vec2 from, Vec2 to) {
    input().feedPress(from);
    frame();
    for (int step = 1; step <= kDragFrames && isRunning(); ++step) {
        // The fraction runs 1/8, 2/8 and so on to 1, so the last move is already at the point of
        // release. Without the cast, integer division would give 0 until the final step.
        input().feedMove(mix(from, to, static_cast<float>(step) / kDragFrames));
        frame();
    }
    if (isRunning()) input().feedRelease(to);
    frame();
}

void HeadlessGame::type(const std::string& text) {
    if (!input().hasFocus()) throw std::runtime_error("no field has the focus");
    // Emptying the field first makes the text replace what was there; with an empty text the field
    // is just cleared.
    input().feedKey(EditKey::SelectAll);
    input().feedKey(EditKey::Backspace);
    if (!text.empty()) input().feedText(text);
    frame();
}

void HeadlessGame::back() {
    input().feedBack();
    // Some scenes read the key on the physics step, which not every frame has.
    wait(FrameTime::kPhysicsStep);
    frame();
}

}  // namespace tallowby
