#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "collection/bats/bat.h"

namespace tallowby {

/// Appends the text's bats in order. Throws at the first that is damaged; those before it stay.
void readCatalogue(std::string_view text, std::vector<Bat>& bats);

/// Everything about the bats, for the player record.
std::string catalogueText(const std::vector<Bat>& bats);
/// Only the player's progress on them, for the cloud copy.
std::string progressText(const std::vector<Bat>& bats);

}  // namespace tallowby
