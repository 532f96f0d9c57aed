#pragma once

#include "stress/hostile_input/tampering_proxy.h"
#include "support/game_test.h"

namespace tallowby {

/// Plays rounds, each with a seed and players of its own. TALLOWBY_SEED starts at a failing one.
class HostileInput : public GameTest {
protected:
    /// A round fails by throwing.
    void playRounds(int inShortRun, int inLongRun, const std::function<void()>& round);

    /// Just started, behind the proxy.
    HeadlessGame& newcomer();
    /// On the main panel, with bags, cards and some levels. Only a victim is behind the proxy.
    HeadlessGame& victim();
    HeadlessGame& bystander();

    /// Mutates that share of the messages whose subject contains the text.
    void tamperWith(std::string text, float share = 1);
    TamperingProxy& proxy() { return *proxy_; }

    /// Visits the menu's screens and plays a Challenge, returning to the main panel after each.
    /// Gives the buttons that were out of reach.
    std::string tour(HeadlessGame& game);
    /// Opens one of those screens, plays there, and stays.
    void visitSomeScreen(HeadlessGame& game);
    /// Both play whatever is on their screens.
    void playBoth(HeadlessGame& one, HeadlessGame& other, double seconds);
    /// Throws at a dropped step or a negative balance.
    static void checkHealth(HeadlessGame& game);

    bool oneIn(int times) { return random.range(0, times) == 0; }
    std::uint64_t anySeed() { return random.range(0, INT_MAX); }

    Random random{0};

private:
    HeadlessGame& join(GameSetup setup, const std::string& server);
    HeadlessGame& veteran(const std::string& server);

    std::optional<TamperingProxy> proxy_;
    std::vector<HeadlessGame*> players_;
};

}  // namespace tallowby
