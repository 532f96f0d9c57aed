#pragma once

#include <string_view>

/// The preference keys that more than one layer uses. A key of one layer is named there.
namespace tallowby::pref {

/// 1 once the first-run login is done, and once the tutorial is.
inline constexpr std::string_view kFirstLogin = "FirstLogin";
inline constexpr std::string_view kFtueFinish = "FTUEFinish";

/// Games finished on this device, and on this account.
inline constexpr std::string_view kGamesFinished = "AdShowSeesion";
inline constexpr std::string_view kNewUserGames = "NewUserTotalMatchPlayed";

/// The country code that the backend is told.
inline constexpr std::string_view kReportedCountryCode = "CountryCode";

// Rewards and refunds that a scene change or a kill could lose; each menu start settles them.
inline constexpr std::string_view kChallengeRewardPending = "ChallengeRewardGive";
inline constexpr std::string_view kMatchCoinsPending = "MultiPlayerCoinReward";
inline constexpr std::string_view kMatchCoins = "MultiplayerCoinValueReward";
inline constexpr std::string_view kMatchBagPending = "MultiPlayerBagReward";
inline constexpr std::string_view kMatchBagKind = "MultiplayerBagIdValueReward";
inline constexpr std::string_view kMatchBagLobby = "MultiplayerLobbyIdValueReward";
inline constexpr std::string_view kOtherCoinsPending = "OtherCoinAdd";
inline constexpr std::string_view kRematchChargePending = "ReduceEnergyRematch";
inline constexpr std::string_view kRematchEnergy = "ReduceEnergyValue";
inline constexpr std::string_view kRematchCoins = "ReduceCoinValue";

/// 1 while a match that this side paid into waits for the server's verdict, and the id that the relay
/// gave that match.
inline constexpr std::string_view kMatchOnRecord = "MatchOnRecord";
inline constexpr std::string_view kMatchOnRecordId = "MatchOnRecordId";

}  // namespace tallowby::pref
