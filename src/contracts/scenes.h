/*
 * Gives each scene name one spelling.
 */
#pragma once

#include <string_view>

namespace tallowby::scene {

inline constexpr std::string_view kSplash = "Splash";
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kChallenge = "ChallengeGameplay";
// Here constant and text differ: the practice scene is named PlayOffGameplay.
inline constexpr std::string_view kPractice = "PlayOffGameplay";
inline constexpr std::string_view kMultiplayer = "MultiplayerGameplay";

}  // namespace tallowby::scene
