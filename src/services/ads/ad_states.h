#pragma once

namespace tallowby {

/// The moments that may show an interstitial: two before a game, five after one.
enum class ShowAdState {
    challengeProceed,
    multiplayerProceed,
    challengeFailedGameover,
    challengeCompleteGameover,
    multiplayerGameover,
    multiplayerPlayerLeftGameover,
    multiplayerUserLoseGameGameover,
};

constexpr bool isPostGame(ShowAdState state) {
    return state >= ShowAdState::challengeFailedGameover;
}

/// What a rewarded video is watched for.
enum class ShowVideoAdState {
    videoCoin,
    slot1ReduceTime,
    slot2ReduceTime,
    slot3ReduceTime,
    slot4ReduceTime,
    energyVideo,
    energyVideoChallenge,
    challengeExtraChance,
};

/// For the bag slots 0 to 3.
constexpr ShowVideoAdState reduceTimePurpose(int slot) {
    return static_cast<ShowVideoAdState>(static_cast<int>(ShowVideoAdState::slot1ReduceTime) + slot);
}

}  // namespace tallowby
