/*
 * Carries the server's tuning from a welcome's JSON into the managers for bats, ads, bags, lobbies
 * and economy. The read functions turn a piece of JSON into a record or a list, the apply
 * functions set values on the managers, and applyServerConfiguration runs them in order, with the
 * profile's game count and country code in between. Bats are written in place while they are read,
 * whereas bags and lobbies are built whole and then handed over. applyStartingBats goes over the
 * same bat list with another reader, for the fields that a returning player must keep.
 */
#include "backend/replies/server_configuration.h"

#include "backend/cloud_storage.h"
#include "backend/replies/profile_attributes.h"
#include "backend/vexmoor_constants.h"
#include "collection/bags/bag_reward_system.h"
#include "collection/bats/catalogue.h"
#include "contracts/game_properties.h"
#include "contracts/menu.h"
#include "platform/json_reader.h"
#include "platform/log.h"
#include "platform/text.h"
#include "player/clocks/reward_manager.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "player/wallet/lobby_list.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using namespace VexmoorConstants;

/// Pairs each entry of the list with the local record at its position.
template <class Record>
void readByPosition(const JsonReader& list, std::vector<Record>& records,
                    void (*read)(const JsonReader&, Record&)) {
    // Place in the list is all that ties an entry to its record; no id is compared. With 8 entries
    // and 10 records, the last two records keep what they had.
    std::size_t position = 0;
    for (const JsonReader& entry : list.items()) {
        // Tested before the index is used, and the vector never grows here, so the local catalogue
        // sets the limit. Records already read stay changed when this throws.
        if (position == records.size()) throw std::runtime_error("\"BatSystem\" has more than the catalogue");
        read(entry, records[position++]);
    }
}

void readUpgradeLevel(const JsonReader& entry, UpgradeBatLevels& level) {
    level.noofRequiredCard = entry["noofRequiredCard"].integer();
    level.upgradeSixValue = entry["upgradeSixValue"].integer();
    level.upgradeReduceStumpHitsValue = entry["upgradeReduceStumpHitsValue"].integer();
    level.upgradeReduceCatchesValue = entry["upgradeReduceCatchesValue"].integer();
    level.upgradeCoinValue = entry["upgradeCoinValue"].integer();
}

// Leaves the lock and the starting stats alone, so that a returning player's bats are not reset by
// each welcome; those are for applyStartingBats.
void readBat(const JsonReader& entry, Bat& bat) {
    bat.batId = entry[ATTRIBUTE_BATID].integer();
    bat.batName = entry[ATTRIBUTE_BATNAME].text();
    bat.batType = entry[ATTRIBUTE_BATTYPE].text();
    bat.unlockText = entry[ATTRIBUTE_UNLOCKTEXT].text();
    bat.requiredCardToUnlock = entry["requiredCardToUnlock"].integer();
    // The levels are paired by position as well, inside the bat that is being read.
    readByPosition(entry["LevelUp"], bat.upgradeBatLevels, readUpgradeLevel);
}

std::vector<std::string> readBadWords(const JsonReader& list) {
    std::vector<std::string> words;
    // Stored in lower case, so a text has to be lowered too before it is compared with them.
    for (const JsonReader& word : list.items()) words.push_back(lowerCase(word.text()));
    return words;
}

void applyInterstitials(const JsonReader& config, AllAdsController& ads) {
    ads.isPreAdsShow = config["preAds"].flag();
    ads.isPostAdsShow = config["postAds"].flag();
    ads.preAdsFrequencyCount = config["PreAdViewFrequencyCount"].integer();
    ads.postAdsFrequencyCount = config["PostAdViewFrequencyCount"].integer();
}

void applyLookupAddress(const JsonReader& config, AllAdsController& ads) {
    // Without the key the ads fall back on the built-in address, and the address kept in
    // GameProperties is not touched. With it, both take the server's.
    const auto address = config.find("CountryCodeURL");
    ads.CountryCodeURL = address ? address->text() : GameProperties::builtInIPTrackUrl();
    if (address) GameProperties::setIPTrackUrl(ads.CountryCodeURL);
}

void applyVideoAllowances(const JsonReader& config, AllAdsController& ads) {
    ads.coin.adHoursInMinute = config["CoinVideoAdShowDurtionTimeInMinute"].integer();
    ads.coin.serverAdCounter = config["CoinVideoAdShowCountInTime"].integer();
    ads.energy.adHoursInMinute = config["EnergyVideoDurtionTimeInMinute"].integer();
    ads.energy.serverAdCounter = config["EnergyVideoCountInTime"].integer();
    ads.bag.adHoursInMinute = config["BagVideoDurtionTimeInMinute"].integer();
    ads.bag.serverAdCounter = config["BagVideoCountInTime"].integer();
    // These two calls come after the six allowances, so that they run with the server's numbers
    // already in place.
    ads.IntialValueOfRewardAdsTimer();
    ads.RequestAds();
}

// The keys are the prefix and a name joined: "R_Bag" and "GemsMax" read "R_BagGemsMax". What the
// server calls gems the record calls diamonds. The initialisers must keep the order in which the
// struct declares its members.
BagKindConfig readBagKind(const JsonReader& config, const std::string& prefix) {
    const auto value = [&](const char* name) { return config[prefix + name].integer(); };
    return {.bagRewardCoinMin = value("CoinMin"),
            .bagRewardCoinMax = value("CoinMax"),
            .bagRewardDiamondMin = value("GemsMin"),
            .bagRewardDiamondMax = value("GemsMax"),
            .bagTimeInMinute = static_cast<float>(value("UnlockTime")),
            .bagUnlockGems = value("UnlockGems")};
}

// Builds the whole set before anyone sees it, so a malformed value here leaves the bag manager
// with its earlier settings.
BagConfig readBags(const JsonReader& config) {
    // The three kinds are told apart by place alone; swapping two would give one kind the rewards
    // and times of another.
    BagConfig bags{
        .kinds = {readBagKind(config, "C_Bag"), readBagKind(config, "R_Bag"), readBagKind(config, "E_Bag")}};
    const JsonReader cardCounts = config["CardCountInBags"];
    logDebug("Sync point of the user data with server   RECEVIED {}", cardCounts.size());
    for (const JsonReader& count : cardCounts.items()) bags.bagGetCardValue.push_back(count.integer());
    for (const JsonReader& odds : config["percentageCardShows"].items()) {
        // Filled by place, so S, R and E must stay in the order of the record's members.
        bags.percentageCardShows.push_back(
            {odds["S_Per"].integer(), odds["R_Per"].integer(), odds["E_Per"].integer()});
    }
    return bags;
}

std::vector<LobbyData> readLobbies(const JsonReader& list) {
    std::vector<LobbyData> lobbies;
    for (const JsonReader& entry : list.items()) {
        // The id is the number of lobbies read so far, taken before this one is added: the first
        // gets 0, the second 1. The server's order therefore decides the ids.
        lobbies.push_back({.catagoryID = static_cast<int>(lobbies.size()),
                           .entryFee = entry["EntryFee"].integer(),
                           .prizeCoins = entry["PrizeCoins"].integer(),
                           .bagTypes = entry["BagType"].integer(),
                           .reduceEnergy = entry["ReduceEnergy"].integer(),
                           .unlockAtLevel = entry["UnlockAtLevel"].integer()});
    }
    return lobbies;
}

void applyEconomy(const JsonReader& config, EconomyManager& wallet) {
    wallet.reduceDiamondForEnergy = config["CostOfEnergyRefill"].integer();
    // The refill time goes to the reward manager, not to the wallet like the other values here.
    RewardManager::instance().AssignServerValues(config["EnergyFillTime"].integer());
    wallet.setFreeCoinsValue(config["FreeCoinReward"].integer());
    wallet.adVideoReward = config["AdCoinReward"].integer();
    // The table is read in full first, so a bad row throws before the wallet's old one is
    // replaced.
    wallet.setXPDATA(readXpTable(config["XPData"]));
}

}  // namespace

void applyServerConfiguration(const JsonReader& config, const JsonReader& profile) {
    EconomyManager& wallet = EconomyManager::instance();
    AllAdsController& ads = AllAdsController::instance();

    wallet.setMaxEnergyLimit(config["maxEnergyLimit"].integer());
    readByPosition(config["BatSystem"], BatNGlovesUpgradeManager::instance().batsData, readBat);
    wallet.censuredWord = readBadWords(config["abuse_Word"]);

    applyInterstitials(config, ads);
    applyLookupAddress(config, ads);
    adoptGameCount(profile, "HttpRequest WELCOME_API  - New User Total Match Played Count : ");
    // The code from the profile is adopted after this one is stored, and tracking follows both, so
    // it runs on what the two have left.
    PlayerProfileManager::instance().storeCountryCode();
    adoptCountryCode(profile);
    trackStoredCountry();
    applyVideoAllowances(config, ads);

    BagRewardSystem::instance().AssignServerValues(readBags(config));
    lobbyList().lobbyData = readLobbies(config["LobbyData"]);
    // Raised after the new list is in place, so that listeners that read it find the server's
    // lobbies.
    lobbyList().AssignServerValues.raise();
    applyEconomy(config, wallet);
}

void applyStartingBats(const JsonReader& config) {
    // A new player's welcome calls this before applyServerConfiguration, so the two passes fill
    // different fields of the same records.
    readByPosition(config["BatSystem"], BatNGlovesUpgradeManager::instance().batsData, readLockAndStats);
}

}  // namespace tallowby
