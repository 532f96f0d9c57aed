/*
 * Turns one line of text into a call on the game and a JSON answer. The line is split into a verb
 * and the rest, and a helper checks the argument's form before it touches the game. Bad input and
 * failures in the game travel as exceptions up to answerCommand, which makes them an answer with
 * "ok" false.
 */
#include "drive/commands.h"

#include <stdexcept>

#include "harness/headless_game.h"
#include "platform/json_object.h"
#include "platform/text.h"

namespace tallowby {

namespace {

constexpr int kPixelDecimals = 1;
constexpr int kWorldDecimals = 4;
/// Beyond any screen or sensible wait, and well within what a float and the clock can hold.
constexpr double kLargestNumber = 1e7;

/// Exactly that many numbers, or nothing.
std::optional<std::vector<double>> numbersIn(const std::string& text, std::size_t count) {
    // Blanks in a row give empty words, which are skipped, so "1   2" still counts as two numbers.
    // One bad or too large word rejects the whole text.
    std::vector<double> numbers;
    for (const std::string& word : split(text, ' ')) {
        if (word.empty()) continue;
        const auto number = parseNumber(word);
        if (!number || std::abs(*number) > kLargestNumber) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

// Reads numbers[first] and the one after without a check, so the caller must have settled the
// count beforehand.
Vec2 pointAt(const std::vector<double>& numbers, std::size_t first) {
    return {static_cast<float>(numbers[first]), static_cast<float>(numbers[first + 1])};
}

// Throws on a false condition, so the lines after a call may dereference the optional it tested.
void expect(bool wellFormed, std::string_view usage) {
    if (!wellFormed) throw std::runtime_error(fmt::format("usage: {}", usage));
}

JsonObject describe(const NodeReport& node) {
    JsonObject described;
    described.add("name", node.name).add("text", node.text);
    described.add("x", JsonValue::rounded(node.bounds.origin.x, kPixelDecimals));
    described.add("y", JsonValue::rounded(node.bounds.origin.y, kPixelDecimals));
    described.add("w", JsonValue::rounded(node.bounds.size.x, kPixelDecimals));
    described.add("h", JsonValue::rounded(node.bounds.size.y, kPixelDecimals));
    described.add("enabled", node.enabled);
    // The two world keys are left out altogether for a node without a world position, so a reader
    // must not count on them.
    if (node.world) {
        described.add("worldX", JsonValue::rounded(node.world->x, kWorldDecimals));
        described.add("worldY", JsonValue::rounded(node.world->y, kWorldDecimals));
    }
    return described;
}

void look(HeadlessGame& game, JsonObject& answer) {
    JsonArray nodes;
    for (const NodeReport& node : game.look()) nodes.add(describe(node));
    answer.add("scene", game.scene()).add("nodes", nodes);
}

void wait(HeadlessGame& game, const std::string& argument) {
    const auto seconds = numbersIn(argument, 1);
    expect(seconds && seconds->front() >= 0, "wait SECONDS");
    game.wait(seconds->front());
}

void tap(HeadlessGame& game, const std::string& argument) {
    expect(!argument.empty(), "tap NAME, or tap X Y");
    const auto pixel = numbersIn(argument, 2);
    // "12 40" is a pixel, while "12" and "Play 2" are names because they are not exactly two
    // numbers. A node whose name is two numbers can therefore not be tapped by name.
    pixel ? game.tap(pointAt(*pixel, 0)) : game.tap(argument);
}

void drag(HeadlessGame& game, const std::string& argument) {
    const auto ends = numbersIn(argument, 4);
    expect(ends.has_value(), "drag X1 Y1 X2 Y2");
    game.drag(pointAt(*ends, 0), pointAt(*ends, 2));
}

void net(HeadlessGame& game, const std::string& argument) {
    expect(argument == "on" || argument == "off", "net on, or net off");
    game.net(argument == "on");
}

void shot(HeadlessGame& game, const std::string& argument) {
    expect(!argument.empty(), "shot FILE");
    game.shot(argument);
}

void perform(HeadlessGame& game, std::string_view line, JsonObject& answer) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // On a blank line the search gives npos; the minimum turns that into the full length, and the
    // line becomes empty.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view verb = line.substr(0, line.find(' '));
    // Typed text keeps its blanks.
    const std::string rest(line.substr(std::min(verb.size() + 1, line.size())));
    // Has to come before the trim below: "type  hi " types " hi ", with only the one blank after
    // the verb removed.
    if (verb == "type") return game.type(rest);

    const std::string argument = trim(rest);
    if (verb == "wait") return wait(game, argument);
    if (verb == "tap") return tap(game, argument);
    if (verb == "drag") return drag(game, argument);
    if (verb == "net") return net(game, argument);
    if (verb == "shot") return shot(game, argument);

    // Commands without an argument are matched against the whole line, so "look now" is refused as
    // unknown rather than taken for "look".
    const std::string whole = trim(line);
    if (whole == "look") return look(game, answer);
    if (whole == "back") return game.back();
    if (whole == "pause") return game.pause();
    if (whole == "resume") return game.resume();
    if (whole == "quit") return game.quit();
    throw std::runtime_error(fmt::format("unknown command \"{}\"", whole));
}

}  // namespace

std::string answerCommand(HeadlessGame& game, std::string_view line) {
    try {
        // Built inside the try block, so whatever a failing command had already added is dropped
        // and the error answer starts afresh.
        JsonObject answer;
        perform(game, line, answer.add("ok", true));
        return answer.text();
    } catch (const std::exception& error) {
        return JsonObject().add("ok", false).add("error", error.what()).text();
    }
}

}  // namespace tallowby
