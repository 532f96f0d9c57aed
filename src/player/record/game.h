/*
 * Declares the player record and the access to its file. Getters return the stored field or, for a
 * coded number, its text; setters pass through set, which assigns the field and writes the whole
 * save. Coded texts are parsed before set is entered, so a bad one throws while field and file are
 * still as they were. SaveLoad is a friend because Load replaces the fields in bulk, without a
 * write for each.
 */
#pragma once

#include <utility>

#include "player/record/game_fields.h"

namespace tallowby {

/// The player record. Every setter writes the save file. One that is given a coded text which does
/// not decode throws std::runtime_error and changes nothing.
class Game {
public:
    // A view of the live record, not a snapshot: later setters show through it. It also gives the
    // decoded numbers, as in `fields().coins.value()`, where Coins() gives the coded text.
    const GameFields& fields() const { return fields_; }
    void Reset();

    int GlobalVersion() const { return fields_.globalVersion; }
    std::int64_t LocalVersion() const { return fields_.localVersion; }
    const std::string& LoginType() const { return fields_.loginType; }
    const std::string& FBID() const { return fields_.fbID; }
    const std::string& PlayerName() const { return fields_.playerName; }
    int User_Id() const { return fields_.user_Id; }
    int PlayerImageValue() const { return fields_.playerImageValue; }
    const std::string& Coins() const { return fields_.coins.text(); }
    const std::string& Diamonds() const { return fields_.diamonds.text(); }
    const std::string& XpsLevel() const { return fields_.xpsLevel.text(); }
    int Xps() const { return fields_.xps; }
    const std::string& Energy() const { return fields_.energy.text(); }
    const std::string& MaxEnergy() const { return fields_.maxEnergy.text(); }
    int MaxEnergyLimit() const { return fields_.maxEnergyLimit; }
    // -1 while none is chosen, unlike the manager's own copy, which starts at 0.
    int PlayerSelectedCountry() const { return fields_.playerSelectedCountry; }
    int PlayerSelectedCity() const { return fields_.playerSelectedCity; }
    const std::string& PlayerTotalMultiplayerMatchesPlayed() const {
        return fields_.playerTotalMultiplayerMatchesPlayed.text();
    }
    const std::string& PlayerTotalMultiplayerMatchesWins() const {
        return fields_.playerTotalMultiplayerMatchesWins.text();
    }
    const std::string& PlayerTotalChallengesClearedWins() const {
        return fields_.playerTotalChallengesClearedWins.text();
    }
    const std::string& ChallengeTotalRuns() const { return fields_.challengeTotalRuns.text(); }
    const std::string& MultiplayerTotalRuns() const { return fields_.multiplayerTotalRuns.text(); }
    const std::string& BatUpgradeSystem() const { return fields_.batUpgradeSystem; }
    int SelectedBatIdValue() const { return fields_.selectedBatIdValue; }
    int FreeCoinsValue() const { return fields_.freeCoinsValue; }
    const std::string& RandomListBatsID() const { return fields_.randomListBatsID; }

    void setGlobalVersion(int value) { set(fields_.globalVersion, value); }
    void setLocalVersion(std::int64_t value) { set(fields_.localVersion, value); }
    // Only kGuestLogin and kSocialLogin survive a reload; with another text the next load counts
    // the field as unreadable.
    void setLoginType(std::string value) { set(fields_.loginType, std::move(value)); }
    void setFBID(std::string value) { set(fields_.fbID, std::move(value)); }
    // Stores the text as it comes. The name rule is applied earlier, in PlayerProfileManager.
    void setPlayerName(std::string value) { set(fields_.playerName, std::move(value)); }
    void setUser_Id(int value) { set(fields_.user_Id, value); }
    void setPlayerImageValue(int value) { set(fields_.playerImageValue, value); }
    // An empty text is stored as the code of 0. A negative amount is kept for now, but reading the
    // file back raises it to 0; the same goes for diamonds, energy and its maximum.
    void setCoins(std::string coded) { set(fields_.coins, CodedNumber::parse(std::move(coded))); }
    void setDiamonds(std::string coded) { set(fields_.diamonds, CodedNumber::parse(std::move(coded))); }
    void setXpsLevel(std::string coded) { set(fields_.xpsLevel, CodedNumber::parse(std::move(coded))); }
    void setXps(int value) { set(fields_.xps, value); }
    void setEnergy(std::string coded) { set(fields_.energy, CodedNumber::parse(std::move(coded))); }
    void setMaxEnergy(std::string coded) { set(fields_.maxEnergy, CodedNumber::parse(std::move(coded))); }
    // Has to be at least 1 to be accepted when the file is read back.
    void setMaxEnergyLimit(int value) { set(fields_.maxEnergyLimit, value); }
    // Not checked here: -1 means none, and anything lower is refused at the next load.
    void setPlayerSelectedCountry(int value) { set(fields_.playerSelectedCountry, value); }
    void setPlayerSelectedCity(int value) { set(fields_.playerSelectedCity, value); }
    void setPlayerTotalMultiplayerMatchesPlayed(std::string coded) {
        set(fields_.playerTotalMultiplayerMatchesPlayed, CodedNumber::parse(std::move(coded)));
    }
    void setPlayerTotalMultiplayerMatchesWins(std::string coded) {
        set(fields_.playerTotalMultiplayerMatchesWins, CodedNumber::parse(std::move(coded)));
    }
    void setPlayerTotalChallengesClearedWins(std::string coded) {
        set(fields_.playerTotalChallengesClearedWins, CodedNumber::parse(std::move(coded)));
    }
    void setChallengeTotalRuns(std::string coded) {
        set(fields_.challengeTotalRuns, CodedNumber::parse(std::move(coded)));
    }
    void setMultiplayerTotalRuns(std::string coded) {
        set(fields_.multiplayerTotalRuns, CodedNumber::parse(std::move(coded)));
    }
    // Has to be JSON with at least one entry, or the next load counts the catalogue as unreadable.
    void setBatUpgradeSystem(std::string value) { set(fields_.batUpgradeSystem, std::move(value)); }
    // 0 to 15; reading the file back refuses other values.
    void setSelectedBatIdValue(int value) { set(fields_.selectedBatIdValue, value); }
    void setFreeCoinsValue(int value) { set(fields_.freeCoinsValue, value); }
    void setRandomListBatsID(std::string value) { set(fields_.randomListBatsID, std::move(value)); }

private:
    friend struct SaveLoad;

    // T is deduced from both arguments, so the value must already have the field's exact type.
    // Each call encodes and writes the entire record: a caller that changes five fields causes
    // five writes.
    template <class T>
    void set(T& field, T value) {
        field = std::move(value);
        save();
    }
    void save() const;

    // Its defaults include the packaged bat catalogue, so the assets must be readable before the
    // record is first created.
    GameFields fields_;
};

/// The run's one record and its file.
struct SaveLoad {
    static constexpr std::string_view kFileName = "Tallowby.pq";

    // PlayerProfileManager keeps a reference to this object, so loading and resetting change its
    // contents and never swap the object itself.
    static Game& savedGames();
    // Needed only after a change that bypassed the setters, as in Load.
    static void Save();
    /// Writes the defaults when there is no file. A damaged one is set aside: the last good save takes
    /// its place, or, where only some fields are bad, gives those; what neither has starts afresh.
    static void Load();
    /// Removes the file and resets the record; does nothing when there is no file.
    static void Delete();
};

}  // namespace tallowby
