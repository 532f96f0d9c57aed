#pragma once

#include "player/profile/player_profile_manager.h"
#include "ui/graphics.h"

/// The pieces that every view of a player is made of.
namespace tallowby {

/// A white frame; returns the picture inside it, which takes the place's name.
Image& addPortrait(Node& parent, Place place);
/// The XP star; returns the number on it, which takes the place's name.
Text& addLevelStar(Node& parent, Place place);
/// A row with an icon; returns its text, which takes the place's name.
Text& addCareerRow(Node& parent, Place place, std::string icon);

std::string matchesPlayedText(const CareerTotals& career);
std::string matchesWonText(const CareerTotals& career);

}  // namespace tallowby
