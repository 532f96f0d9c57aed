/*
 * Writes invented player numbers to labels under the play buttons. The run-wide controller draws
 * one number for each lobby when it is constructed, and the labels copy those numbers shortly
 * after each show and each OnGetPlayerCount event.
 */
#include "multiplayer/lobbies/player_counts.h"

#include <numeric>

#include "contracts/game_events.h"
#include "engine/app.h"

namespace tallowby {
namespace {

constexpr int kFewestPlayers = 1000;
constexpr int kTooManyPlayers = 1500;
constexpr double kLabelDelaySeconds = 0.1;

}  // namespace

PlayerCountController::PlayerCountController() {
    for (int& count : playerCounts) count = app().decorRandom().range(kFewestPlayers, kTooManyPlayers);
}

int PlayerCountController::GetTotalCount() const {
    return std::accumulate(playerCounts.begin(), playerCounts.end(), 0);
}

OnlinePLayerCounts::OnlinePLayerCounts(Node& screen, const std::vector<Node*>& playButtonObjects)
    : Behaviour(screen) {
    for (Node* button : playButtonObjects) {
        playerCountTexts.push_back(&button->add<Text>({.anchor = anchor::kBottom, .hidden = true}, ""));
    }
    listenWhileShown(GameEvents::instance().OnGetPlayerCount, [this] { Delay(); });
}

void OnlinePLayerCounts::Delay() {
    after(kLabelDelaySeconds, [this] {
        // Label i takes count i, so the buttons must be passed in lobby order. More than
        // kLobbyCount of them would make at() throw.
        for (std::size_t i = 0; i < playerCountTexts.size(); ++i) {
            playerCountTexts[i]->setNumber(PlayerCountController::instance().playerCounts.at(i));
        }
    });
}

}  // namespace tallowby
