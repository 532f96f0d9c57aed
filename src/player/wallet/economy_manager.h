#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actor.h"
#include "engine/registry.h"
#include "platform/clock.h"
#include "player/profile/teams.h"
#include "player/record/game.h"
#include "player/wallet/lobby_data.h"
#include "player/wallet/xp_table.h"

namespace tallowby {

/// The wallet: coins, diamonds, XP and energy. The values themselves live in the player record;
/// this announces each change, and reports earning and spending to the backend. Sums saturate.
class EconomyManager : public Behaviour, public Singleton<EconomyManager> {
public:
    explicit EconomyManager(Node& node);

    int coins() const { return record_.fields().coins.value(); }
    int diamonds() const { return record_.fields().diamonds.value(); }
    int energy() const { return record_.fields().energy.value(); }
    int maxEnergy() const { return record_.fields().maxEnergy.value(); }
    /// From 1.
    int level() const { return record_.fields().xpsLevel.value(); }

    // The same as coded texts. These setters send nothing, and throw on a text that does not decode.
    const std::string& masterCoins() const { return record_.Coins(); }
    const std::string& masterDiamonds() const { return record_.Diamonds(); }
    const std::string& masterEnergy() const { return record_.Energy(); }
    const std::string& MaxEnergy() const { return record_.MaxEnergy(); }
    const std::string& masterXpLevel() const { return record_.XpsLevel(); }
    void setMasterCoins(std::string coded);
    void setMasterDiamonds(std::string coded);
    void setMasterEnergy(std::string coded);
    void setMaxEnergy(std::string coded);
    /// The requirement and the XP bar follow, so set the XP first.
    void setMasterXpLevel(std::string coded);

    /// The XP gathered inside the current level.
    int masterXp() const { return record_.Xps(); }
    void setMasterXp(int xp) { record_.setXps(xp); }
    int FreeCoinsValue() const { return record_.FreeCoinsValue(); }
    void setFreeCoinsValue(int coins) { record_.setFreeCoinsValue(coins); }
    int MaxEnergyLimit() const { return record_.MaxEnergyLimit(); }
    void setMaxEnergyLimit(int limit) { record_.setMaxEnergyLimit(limit); }

    void AddCoins(int tempMoney);
    /// False when short; the menu, if it is up, then opens its not-enough popup.
    bool ReduceCoins(int tempMoney);
    /// Takes what there is.
    void TempReduceCoins(int tempMoney);
    void SaveCoins();

    void AddDiamonds(int tempGems);
    bool ReduceDiamonds(int tempGems);
    void TempReduceDiamonds(int tempGems);
    void SaveDiamonds();

    /// Stops at the capacity.
    void AddEnergy(int tempEnergy);
    /// False when short. Spending from full starts the refill clock.
    bool ReduceEnergy(int tempEnergy);
    void SaveEnergy();
    void AddMaxEnergy(int tempEnergy);
    void SaveMaxEnergy();
    bool IsEnergyFull() const { return energy() >= maxEnergy(); }
    bool isEnergyReducebale(int tempEnegy) const { return energy() >= tempEnegy; }

    /// Gains one level at most; `levelUpgrade` says whether it did.
    void AddXp(int tempXp);
    void SaveXp();
    int GetNextLevelRequiredXp(int xpLevel) const { return rowOfLevel(xpTable_, xpLevel).xpRequired; }
    int nextLevelXPRequire() const { return GetNextLevelRequiredXp(level()); }
    /// The level counted from 0.
    int playerXpLevel() const { return saturatingAdd(level(), -1); }
    float CompleteXPBarValue() const { return xpBarShare(masterXp(), nextLevelXPRequire()); }
    const XpTable& XPDATA() const { return xpTable_; }
    /// An empty table is ignored.
    void setXPDATA(XpTable table);

    bool IsBadWordInString(std::string_view message) const;
    std::string CheckMessage(std::string_view message) const;
    static bool IsValidCharacter(char32_t character) { return character != U' '; }

    Event<int> changeEvent;
    Event<int> diamondsChangeEvent;
    /// Carries the level.
    Event<int> xpChangeEvent;
    Event<float> xpBarStatusEvent;
    Event<int> energyChangeEvent;
    Event<int> maxEnergyChangeEvent;

    /// The last AddXp completed a level, which pays this reward when it is claimed.
    bool levelUpgrade = false;
    int xpLevelUpRewardCoins = 0;
    int xpLevelUpRewardDiamonds = 0;
    /// The server-corrected time of the last SaveEnergy.
    DateTime energyTime;

    // Replaced by the server's configuration.
    std::vector<std::string> censuredWord;
    int reduceDiamondForEnergy = 10;
    int adVideoReward = 500;

    LobbyData selectLobbyData;
    /// The kind and the lobby of a won bag that has no slot yet; -1 for none.
    int getBagID = -1;
    int getLobbyId = -1;
    /// The run's loading panel has been shown, and later menu starts skip it.
    bool isLoading = false;
    /// The social picture has been asked for in this run.
    bool isFirstTime = false;

    const std::vector<CountryTeamName>& countryTeamNames = teams().countries;
    const std::vector<CityTeamName>& cityTeamNames = teams().cities;

private:
    void onStart() override;
    void readPackagedDefaults();
    /// Settles the level for that much XP, and gives it counted from 0.
    int CheckXpLevel(int totalXp);
    /// Takes the level's requirement off the XP once that has reached it.
    bool isLevelUpdate();

    Game& record_ = SaveLoad::savedGames();
    XpTable xpTable_;
};

}  // namespace tallowby
