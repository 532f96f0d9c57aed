/*
 * Defines what the record holds and the one ordered walk over it. Writing, reading and takeField
 * all go through forEachGameField, so a field's place in that list is its place in the file, and a
 * field absent from it is neither saved nor restored. The member initialisers double as fallbacks:
 * a field that cannot be read keeps its initial value unless an earlier save supplies it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "names/name_rule.h"
#include "player/record/coded_number.h"

namespace tallowby {

// This text and the next are stored in save files and compared on reading, so changing either
// makes the login type of existing saves unreadable.
inline constexpr std::string_view kGuestLogin = "Guest";
inline constexpr std::string_view kSocialLogin = "FB";

/// The packaged catalogue as compact JSON: sixteen bats, of which only the first is unlocked.
std::string defaultBatCatalogue();

/// What the save file holds, with a new player's values.
struct GameFields {
    int globalVersion = -1;
    std::int64_t localVersion = 0;
    std::string loginType = std::string(kGuestLogin);
    std::string fbID;
    std::string playerName = std::string(kDefaultPlayerName);
    // isUserPresent tests for this -1.
    int user_Id = -1;
    int playerImageValue = 0;
    // Construction encodes the number at once, so text and value agree from the start.
    CodedNumber coins{3000};
    CodedNumber diamonds{50};
    CodedNumber xpsLevel{1};
    int xps = 0;
    CodedNumber energy{10};
    CodedNumber maxEnergy{10};
    int maxEnergyLimit = 12;
    int playerSelectedCountry = -1;
    int playerSelectedCity = -1;
    CodedNumber playerTotalMultiplayerMatchesPlayed{0};
    CodedNumber playerTotalMultiplayerMatchesWins{0};
    CodedNumber playerTotalChallengesClearedWins{0};
    CodedNumber challengeTotalRuns{0};
    CodedNumber multiplayerTotalRuns{0};
    std::string batUpgradeSystem = defaultBatCatalogue();
    int selectedBatIdValue = 0;
    int freeCoinsValue = 500;
    std::string randomListBatsID;
};

/// Calls `visit(name, field)` for each field, in the order of the save file.
template <class Fields, class Visit>
void forEachGameField(Fields& fields, Visit visit) {
    // Fields is deduced: a const record gives the visitor read-only fields, as when saving, and a
    // mutable one lets it fill them in. If the layout breaks at "coins", everything listed below
    // it is lost with it.
    visit("globalVersion", fields.globalVersion);
    visit("localVersion", fields.localVersion);
    visit("loginType", fields.loginType);
    visit("fbID", fields.fbID);
    visit("playerName", fields.playerName);
    visit("user_Id", fields.user_Id);
    visit("playerImageValue", fields.playerImageValue);
    visit("coins", fields.coins);
    visit("diamonds", fields.diamonds);
    visit("xpsLevel", fields.xpsLevel);
    visit("xps", fields.xps);
    visit("energy", fields.energy);
    visit("maxEnergy", fields.maxEnergy);
    visit("maxEnergyLimit", fields.maxEnergyLimit);
    visit("playerSelectedCountry", fields.playerSelectedCountry);
    visit("playerSelectedCity", fields.playerSelectedCity);
    visit("playerTotalMultiplayerMatchesPlayed", fields.playerTotalMultiplayerMatchesPlayed);
    visit("playerTotalMultiplayerMatchesWins", fields.playerTotalMultiplayerMatchesWins);
    visit("playerTotalChallengesClearedWins", fields.playerTotalChallengesClearedWins);
    visit("challengeTotalRuns", fields.challengeTotalRuns);
    visit("multiplayerTotalRuns", fields.multiplayerTotalRuns);
    visit("batUpgradeSystem", fields.batUpgradeSystem);
    visit("selectedBatIdValue", fields.selectedBatIdValue);
    visit("freeCoinsValue", fields.freeCoinsValue);
    visit("randomListBatsID", fields.randomListBatsID);
}

}  // namespace tallowby
