/*
 * Changes the balances, energy and XP in the player record and tells the listeners and the
 * backend. A typical change computes a saturated sum, encodes it, stores it through a setter that
 * raises the event, and ends in a Save method that raises it again and adds the request. XP takes
 * a longer path: AddXp stores the sum, CheckXpLevel picks the reward and settles the level, and
 * the new level is written last.
 */
#include "player/wallet/economy_manager.h"

#include "contracts/analytics.h"
#include "contracts/menu.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "frame/bad_words.h"
#include "platform/json_reader.h"
#include "player/clocks/timer_rewards_engine.h"

namespace tallowby {
namespace {

std::string coded(int value) {
    return Encrypt_DecryptData::setEncryptValue(value);
}

// Widened before it is negated, since the lowest int has no positive counterpart in an int.
int minus(int value, int amount) {
    return saturatingAdd(value, -std::int64_t{amount});
}

/// The amount may be the server's, and a negative reward must not become a fine.
int credited(int balance, int amount) {
    return saturatingAdd(balance, std::max(0, amount));
}

bool affords(int balance, int price, Currency currency) {
    if (balance < price) menuRequests().OpenNotEnoughPopup.raise(currency);
    return balance >= price;
}

void reportBalances() {
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_MATCH_DETAILS);
}

}  // namespace

EconomyManager::EconomyManager(Node& node) : Behaviour(node) {
    // Fills the XP table before onStart, whose bar value looks up a row in it.
    readPackagedDefaults();
    logDebug("Energy: {}", energy());
}

/// Until a server has spoken, the game plays by the configuration that ships with it.
void EconomyManager::readPackagedDefaults() {
    const JsonReader config = JsonReader::parse(platform().assets().read("server/config.json"));
    for (const JsonReader& word : config["abuse_Word"].items()) censuredWord.push_back(word.text());
    xpTable_ = readXpTable(config["XPData"]);
}

void EconomyManager::onStart() {
    changeEvent.raise(coins());
    diamondsChangeEvent.raise(diamonds());
    xpChangeEvent.raise(level());
    xpBarStatusEvent.raise(CompleteXPBarValue());
    energyChangeEvent.raise(energy());
    maxEnergyChangeEvent.raise(maxEnergy());
}

void EconomyManager::setMasterCoins(std::string coded) {
    record_.setCoins(std::move(coded));
    changeEvent.raise(coins());
}

void EconomyManager::AddCoins(int tempMoney) {
    setMasterCoins(coded(credited(coins(), tempMoney)));
    SaveCoins();
}

bool EconomyManager::ReduceCoins(int tempMoney) {
    if (!affords(coins(), tempMoney, Currency::Coins)) return false;
    TempReduceCoins(tempMoney);
    return true;
}

void EconomyManager::TempReduceCoins(int tempMoney) {
    // Spending 50 from 30 leaves 0, where ReduceCoins would have refused.
    setMasterCoins(coded(std::max(0, minus(coins(), tempMoney))));
    SaveCoins();
}

void EconomyManager::SaveCoins() {
    changeEvent.raise(coins());
    reportBalances();
}

void EconomyManager::setMasterDiamonds(std::string coded) {
    record_.setDiamonds(std::move(coded));
    diamondsChangeEvent.raise(diamonds());
}

void EconomyManager::AddDiamonds(int tempGems) {
    setMasterDiamonds(coded(credited(diamonds(), tempGems)));
    SaveDiamonds();
}

bool EconomyManager::ReduceDiamonds(int tempGems) {
    if (!affords(diamonds(), tempGems, Currency::Diamonds)) return false;
    TempReduceDiamonds(tempGems);
    return true;
}

void EconomyManager::TempReduceDiamonds(int tempGems) {
    setMasterDiamonds(coded(std::max(0, minus(diamonds(), tempGems))));
    SaveDiamonds();
}

void EconomyManager::SaveDiamonds() {
    diamondsChangeEvent.raise(diamonds());
    reportBalances();
}

void EconomyManager::setMasterEnergy(std::string coded) {
    record_.setEnergy(std::move(coded));
    energyChangeEvent.raise(energy());
}

void EconomyManager::AddEnergy(int tempEnergy) {
    const int total = credited(energy(), tempEnergy);
    if (total >= maxEnergy()) logDebug("Energy is Full {}", maxEnergy());
    // With a capacity of 10, 8 + 5 gives 10; energy that was already above the capacity comes down
    // to it.
    setMasterEnergy(coded(std::min(total, maxEnergy())));
    SaveEnergy();
}

bool EconomyManager::ReduceEnergy(int tempEnergy) {
    if (!isEnergyReducebale(tempEnergy)) return false;
    // Must be read before the deduction: once energy is taken, the store no longer reads as full
    // and the timer would not be told.
    const bool wasFull = IsEnergyFull();
    setMasterEnergy(coded(minus(energy(), tempEnergy)));
    if (wasFull) TimerRewardsEngine::instance().rewardClaimed(TimerRewardsEngine::ENERGY);
    SaveEnergy();
    return true;
}

void EconomyManager::SaveEnergy() {
    energyChangeEvent.raise(energy());
    energyTime = serverCorrectedNow();
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_ENERGY_DATA);
}

void EconomyManager::setMaxEnergy(std::string coded) {
    record_.setMaxEnergy(std::move(coded));
    maxEnergyChangeEvent.raise(maxEnergy());
}

void EconomyManager::AddMaxEnergy(int tempEnergy) {
    // Raises the capacity alone: the energy stays as it is, and no request is added.
    setMaxEnergy(coded(credited(maxEnergy(), tempEnergy)));
    SaveMaxEnergy();
}

void EconomyManager::SaveMaxEnergy() {
    maxEnergyChangeEvent.raise(maxEnergy());
}

void EconomyManager::setMasterXpLevel(std::string coded) {
    record_.setXpsLevel(std::move(coded));
    xpChangeEvent.raise(level());
    xpBarStatusEvent.raise(CompleteXPBarValue());
}

void EconomyManager::setXPDATA(XpTable table) {
    if (table.empty()) return;
    xpTable_ = std::move(table);
    xpBarStatusEvent.raise(CompleteXPBarValue());
}

// At level 3 with a requirement of 100 and 90 XP, adding 30 stores 120; CheckXpLevel takes off 100
// and returns 3, the new level counted from 0, so 4 is stored with 20 XP left. The XP goes first
// because the check reads it from the record.
void EconomyManager::AddXp(int tempXp) {
    setMasterXp(credited(masterXp(), tempXp));
    setMasterXpLevel(coded(saturatingAdd(CheckXpLevel(masterXp()), 1)));
    SaveXp();
}

int EconomyManager::CheckXpLevel(int totalXp) {
    // Chosen before isLevelUpdate takes the requirement off, while XP and level still describe the
    // level being completed. The amounts are filled in on every call, so they are a reward only
    // when `levelUpgrade` is true.
    const XpLevelData& reward = rewardRow(xpTable_, level(), totalXp);
    xpLevelUpRewardCoins = reward.Coins;
    xpLevelUpRewardDiamonds = reward.Diamonds;

    levelUpgrade = isLevelUpdate();
    if (!levelUpgrade) return playerXpLevel();
    // The new level counted from 0 equals the old one counted from 1, so the event names the level
    // just completed: Level_3 on the way from 3 to 4.
    const int row = playerXpLevel() + 1;
    FirebaseEventManager::FirebaseCallEventStrings(EventName::level_up, ParameterName::Level,
                                                   fmt::format("Level_{}", row));
    return row;
}

bool EconomyManager::isLevelUpdate() {
    if (masterXp() < nextLevelXPRequire()) return false;
    // The record still holds the old level here, so this takes off the same requirement that was
    // just compared. XP equal to it leaves 0.
    setMasterXp(minus(masterXp(), nextLevelXPRequire()));
    return true;
}

void EconomyManager::SaveXp() {
    xpChangeEvent.raise(level());
    reportBalances();
}

bool EconomyManager::IsBadWordInString(std::string_view message) const {
    return containsBadWord(message, censuredWord, IsValidCharacter);
}

std::string EconomyManager::CheckMessage(std::string_view message) const {
    return maskBadWords(message, censuredWord, IsValidCharacter);
}

}  // namespace tallowby
