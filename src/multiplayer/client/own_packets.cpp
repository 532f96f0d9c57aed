/*
 * Builds the two packets with which this side presents itself: the profile when a peer joins, and
 * the ready packet in the match. Both are filled from the values of the moment, and
 * SendPlayerData() numbers and sends them.
 */
#include "multiplayer/client/own_packets.h"

#include "multiplayer/client/match_link.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {

PlayerData ownProfilePacket() {
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    const EconomyManager& wallet = EconomyManager::instance();
    const CareerTotals career = profile.career();

    PlayerData packet;
    packet.playerId = profile.PlayerUser_Id();
    packet.playerName = profile.PlayerName();
    // The peer needs this together with playerImageValue to choose between an avatar and the
    // social picture.
    packet.playerFbId = profile.PlayerFb_Id();
    packet.playerXPLevel = wallet.level();
    packet.playerXP = wallet.masterXp();
    packet.playerXPBarStatus = wallet.CompleteXPBarValue();
    packet.playerImageValue = profile.PlayerImageValue();
    packet.playerTotalChallengeClearedWinValue = career.challengesCleared;
    packet.playerTotalChallengeRunsValue = career.challengeRuns;
    packet.playerTotalMultiplayerRunsValue = career.multiplayerRuns;
    packet.playerCountry = profile.PlayerSelectedCountry();
    packet.playerCity = profile.PlayerSelectedCity();
    return packet;
}

ReadyForGame ownReadyPacket(const MatchLink& match) {
    const CareerTotals career = PlayerProfileManager::instance().career();

    ReadyForGame packet;
    // When true, it makes a peer who is not ready yet mark himself ready and answer with his own
    // packet. One who is ready already does not answer, so the exchange ends.
    packet.startGame = match.isReadyForGame;
    packet.batSixerValue = match.sixerValue;
    // The peer looks this id up in his own catalogue, and an unknown one leaves the bat type he
    // holds unchanged.
    packet.batID = match.selecetedBatId;
    packet.playerTotalMultiplayerMatchWinValue = career.matchesWon;
    packet.playerTotalMultiplayerMatchPlayedValue = career.matchesPlayed;
    return packet;
}

}  // namespace tallowby
