#pragma once

#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {

/// What a match costs and pays.
struct Purse {
    int coins = 0;
    int energy = 0;

    bool operator==(const Purse&) const = default;
    friend void PrintTo(const Purse& purse, std::ostream* out) {
        *out << purse.coins << " coins and " << purse.energy << " energy";
    }
};

Purse purseOf(HeadlessGame& game);

/// From the main panel or the lobbies, through that lobby's card, to the pre-game panel: the energy
/// and the fee have been paid.
void enterLobby(HeadlessGame& game, int lobby = 0);

/// The same, and then Play: the matchmaking screen has just opened.
void startSearch(HeadlessGame& game, int lobby = 0);

/// Takes two games from the main panel into "MultiplayerGameplay", against each other. `first` bats
/// first. It returns as soon as both have loaded the scene, before the countdown.
void startMatch(HeadlessGame& first, HeadlessGame& second, int lobby = 0);

/// The two players of a match, in batting order.
struct Duel {
    HeadlessGame& first;
    HeadlessGame& second;
};

/// Waits until both have been told who starts.
Duel awaitMatch(HeadlessGame& one, HeadlessGame& other);

/// Plays the batter's next ball in that window, or leaves it for Zero, and gives its token.
std::string playBall(HeadlessGame& batter, HitType window);
/// Plays whatever balls remain, and returns when both show a result or an ad that comes before it.
/// Zero against Zero is a draw, and Two beats Zero.
void playOut(Duel duel, HitType firstPlays, HitType secondPlays);

/// "win", "draw" or "lose"; empty while no result is on screen.
std::string resultShownOn(HeadlessGame& game);
/// Each side's runs read the same on both result screens.
void expectScoresAgree(Duel duel);

}  // namespace tallowby
