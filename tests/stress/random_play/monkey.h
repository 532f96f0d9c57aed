#pragma once

#include <deque>
#include <map>

#include "engine/draw/offscreen.h"
#include "stress/random_play/controls.h"

namespace tallowby {

/// How a monkey behaves for a while. All are chances for each of its moves.
struct Mood {
    /// To touch anything at all, where a player would bat, wait or go on.
    float fidget = 0;
    /// To pause, lose the network or be restarted.
    float mishap = 0;
    /// To watch for a ball, and so to win.
    float zeal = 1;
    /// To get over a mishap.
    float recovery = 0.08f;
};

/// Plays one game at random. It prefers what it has pressed least, and between fidgets plays well
/// enough to win, so that it gets deep into the game.
class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    HeadlessGame& game() const { return game_; }

    void move(Mood mood);
    /// Taps the control if it is in reach, and lets the screen follow.
    void tryPress(std::string_view name);
    /// Gives what would take days to earn, and takes away what would take days to spend.
    void enrich();
    void impoverish();

    /// How often each family of controls was pressed while enabled.
    const std::map<std::string, int>& presses() const { return presses_; }
    /// Its latest moves, a line each.
    std::string diary() const;

private:
    bool chance(float share) { return random_.between(0, 1) < share; }
    Vec2 anyPixel();
    void note(const std::string& move);

    void recover();
    void suffer();
    void fidget();
    void playOn(float zeal);
    void bat();
    void pressAny();
    void press(const Control& control);
    void resize();
    void draw();

    HeadlessGame& game_;
    Random random_;
    bool isCutOff_ = false;
    std::optional<Offscreen> screen_;
    std::map<std::string, int> presses_;
    std::deque<std::string> diary_;
};

}  // namespace tallowby
